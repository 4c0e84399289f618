// Tests of the XML reader: nodes, text, attributes, lines and the texts it refuses.
#include "platform/xml_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Lists direct children only, one name per node, so comparing the result checks number, order and
// naming together.
std::vector<std::string> ChildNames(const XmlNode& node) {
    std::vector<std::string> names;
    for (const XmlNode& child : node.Children()) {
        names.push_back(child.Name());
    }
    return names;
}

TEST(XmlDocumentTest, ResolvesPredefinedEntitiesAndCharacterReferences) {
    const XmlDocument document =
        XmlDocument::Parse("<a x=\"&lt;&#65;&#x42;&quot;\">&amp;&quot;&apos;&gt;&#x263A;&#233;</a>");
    // The attribute mixes all three forms: &lt; gives "<", decimal 65 gives "A", hexadecimal 42
    // gives "B" and &quot; gives the quote that could not stand bare inside double quotes.
    EXPECT_EQ(document.Root().Attribute("x"), "<AB\"");
    EXPECT_EQ(document.Root().Text(), "&\"'>\u263A\u00E9");
}

TEST(XmlDocumentTest, CommentsCDataAndProcessingInstructionsAreNodesNamedApartFromTags) {
    // The instruction's target equals a tag name, yet its node name must not.
    const XmlDocument document =
        XmlDocument::Parse("<r><!--note--><![CDATA[<raw> & ]]><?title x?>stray<title>T</title></r>");
    const std::vector<XmlNode> children = document.Root().Children();
    ASSERT_EQ(children.size(), 5u);
    EXPECT_EQ(children[0].Kind(), XmlNodeKind::Comment);
    EXPECT_EQ(children[1].Kind(), XmlNodeKind::CData);
    EXPECT_EQ(children[2].Kind(), XmlNodeKind::ProcessingInstruction);
    EXPECT_EQ(children[3].Kind(), XmlNodeKind::Text);
    EXPECT_EQ(children[4].Kind(), XmlNodeKind::Element);
    EXPECT_EQ(ChildNames(document.Root()),
              (std::vector<std::string>{"#comment", "#cdata", "#pi", "#text", "title"}));
    EXPECT_EQ(children[1].Text(), "<raw> & ");
    // An element's text joins its CDATA, its plain text and the text of its child elements in
    // document order: "<raw> & " + "stray" + "T". The comment and the instruction add nothing.
    EXPECT_EQ(document.Root().Text(), "<raw> & strayT");
}

TEST(XmlDocumentTest, WhiteSpaceBetweenElementsIsNoNodeButStaysInText) {
    const XmlDocument document =
        XmlDocument::Parse("<r>\n  <t>  </t>\n  <p>Ibu <i>kota</i> <b>Jawa</b></p>\n  "
                           "<e>\n</e>\n  <g>\n AB \r\n</g>\n</r>\n");
    const XmlNode root = document.Root();
    // The line breaks and indents between the tags produce no "#text" entries.
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"t", "p", "e", "g"}));
    const std::vector<XmlNode> children = root.Children();
    EXPECT_TRUE(children[0].Children().empty());
    EXPECT_EQ(children[0].Text(), "  ");
    // The blank between </i> and <b> is no node, yet the text keeps it: "Ibu " + "kota" + " " +
    // "Jawa". Code that rebuilt the text from the child nodes alone would lose that space.
    EXPECT_EQ(ChildNames(children[1]), (std::vector<std::string>{"#text", "i", "b"}));
    EXPECT_EQ(children[1].Text(), "Ibu kota Jawa");
    EXPECT_TRUE(children[2].Children().empty());
    EXPECT_EQ(children[2].Text(), "\n");
    // Verbatim, with XML's line-end rule: a CR LF pair reads as one line feed.
    EXPECT_EQ(children[3].Text(), "\n AB \n");
}

TEST(XmlDocumentTest, AbsentAttributeIsNotAnEmptyOne) {
    const XmlDocument document = XmlDocument::Parse("<a empty='' quote='say \"hi\"'/>");
    // A present but empty attribute gives an empty string and a missing one gives nullopt, so
    // callers can tell the two apart. "Empty" is missing as well, because names are
    // case-sensitive.
    EXPECT_EQ(document.Root().Attribute("empty"), "");
    EXPECT_EQ(document.Root().Attribute("quote"), "say \"hi\"");
    EXPECT_EQ(document.Root().Attribute("missing"), std::nullopt);
    EXPECT_EQ(document.Root().Attribute("Empty"), std::nullopt);
    EXPECT_EQ(document.Root().Text(), "");
}

TEST(XmlDocumentTest, ElementsByNameAtAnyDepthInDocumentOrderWithLines) {
    XmlDocument parsed = XmlDocument::Parse(
        "<r>\n<p id='1'>\n<p id='2'/>\n</p>\n<x><y>\n<p id='3'/></y></x><P id='4'/>\n</r>");
    // Taken before the move on purpose; everything read from these handles below happens after
    // parsed has given up its contents.
    const std::vector<XmlNode> found = parsed.ElementsByName("p");
    // Handles stay valid when the document moves.
    const XmlDocument document = std::move(parsed);
    ASSERT_EQ(found.size(), 3u);
    // Document order puts an element before those nested in it, so 1 precedes its child 2. The
    // capital "P" with id 4 is a different name and is not found.
    EXPECT_EQ(found[0].Attribute("id"), "1");
    EXPECT_EQ(found[1].Attribute("id"), "2");
    EXPECT_EQ(found[2].Attribute("id"), "3");
    EXPECT_EQ(found[0].Line(), 2);
    EXPECT_EQ(found[1].Line(), 3);
    EXPECT_EQ(found[2].Line(), 6);
    EXPECT_EQ(document.Root().Name(), "r");
    EXPECT_EQ(document.Root().Line(), 1);
    EXPECT_TRUE(document.ElementsByName("q").empty());
}

TEST(XmlDocumentTest, AcceptsWellFormedMarkupAroundTheRoot) {
    // The second text puts "]>" and a lone quote inside an entity value and a comment, where they
    // must not end the document type, and has "]]" without ">" in the root's text, which is
    // allowed. The first starts with a UTF-8 byte order mark.
    const char* texts[] = {
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- top -->\n<r/>\n<?after it?>\n",
        "<!DOCTYPE r [\n<!ENTITY e \"a > b ' ]\">\n<!-- ] ' -->\n]>\n<r>a > b ]] c</r>",
        "<r a = '1'\n b=\"x'y\" c='&amp;&#10;'>caf\xC3\xA9 \xF0\x9F\x98\x80</r>",
        // Where "&" is a plain character.
        "<!DOCTYPE r [<!ENTITY e \"&#38; & \">]><r a='>'><!-- Tom & Jerry --></r>",
        "<r><![CDATA[a & b]]><?p x & y?></r>",
    };
    for (const char* text : texts) {
        EXPECT_NO_THROW(XmlDocument::Parse(text)) << text;
    }
}

TEST(XmlDocumentTest, RefusesTextThatIsNotWellFormedNamingReasonAndLine) {
    struct Case {
        // A std::string rather than a char pointer, because one case contains a NUL: its explicit
        // length of 11 keeps the bytes that follow it.
        std::string text;
        std::string fragment;
        int line;
    };
    // An empty fragment is found in any message, so the unclosed "<a>" case checks only the line.
    // The bytes ED A0 80 would encode the surrogate U+D800, which UTF-8 does not allow.
    const std::vector<Case> cases = {
        {"", "no document element", 1},
        {"<r>\n<a>\n</b>\n</r>", "mismatch", 3},
        {"<r>\n<a x='1'y='2'/></r>", "attribute", 2},
        {"<r>\n\n<a>", "", 3},
        {"<r>\n&nbsp;</r>", "unknown entity \"&nbsp;\"", 2},
        {"<r>Tom\n& Jerry</r>", "\"&\" that starts no reference", 2},
        {"<r>\n<a v='x&y'/></r>", "\"&\" that starts no reference", 2},
        {"<r>&#0;</r>", "\"&#0;\" is not an allowed character", 1},
        {"<r>&#xD800;</r>", "not an allowed character", 1},
        // A stray bracket in the document type must not hide the root's references.
        {"<!DOCTYPE m]\\?x>>\n<m>&#0;</m>", "\"&#0;\" is not an allowed character", 2},
        {"<r/>\n<r/>", "a second root element <r>", 2},
        {"<r>\n<!-- fine & here --><a b='&bad;'/></r>", "unknown entity \"&bad;\"", 2},
        {std::string("<r>\nx\0y</r>", 11), "control character U+0000", 2},
        {"<r>\x01</r>", "control character U+0001", 1},
        {"<r>\n\xC3(</r>", "not valid UTF-8", 2},
        {"<r>\xED\xA0\x80</r>", "not valid UTF-8", 1},
    };
    for (const Case& c : cases) {
        try {
            XmlDocument::Parse(c.text);
            // Reached only if Parse returns, so accepting a bad text fails the case. Only XmlError
            // is caught; another exception type would end the whole test as a failure.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const XmlError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
            EXPECT_NE(message.find("line " + std::to_string(c.line) + ":"), std::string::npos) << message;
        }
    }
}

TEST(XmlDocumentTest, RefusesADocumentWhoseTreeWouldOutgrowTheBudgetButReadsLongText) {
    // Three million empty elements in 12 MB: a tree of gigabytes' worth of nodes at that density.
    std::string empties = "<r>";
    for (int i = 0; i < 3'000'000; ++i) {
        empties += "<a/>";
    }
    // The text has one "<" for each of the 3,000,000 empty elements and two for the root's tags.
    // The bound in the message is therefore 2 * 3,000,002 + 1 = 6,000,005, a ceiling and not the
    // number of nodes a tree would really have.
    empties += "</r>";
    try {
        XmlDocument::Parse(empties);
        ADD_FAILURE() << "a document of three million empty elements was read";
    } catch (const XmlError& error) {
        EXPECT_NE(std::string(error.what()).find("document refused"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("MB"), std::string::npos) << error.what();
        // Two nodes at most for each of its 3,000,002 "<", and the document's own.
        EXPECT_NE(std::string(error.what()).find("up to 6000005 nodes"), std::string::npos) << error.what();
    }
    // The same size of plain text is only the text.
    const std::string prose = "<r>" + std::string(empties.size(), 'x') + "</r>";
    // This text is even slightly longer than the refused one but has only two "<", so by the same
    // count at most 2 * 2 + 1 = 5 nodes. It must be read whole, which shows that size alone is not
    // what gets a document refused.
    EXPECT_EQ(XmlDocument::Parse(prose).Root().Text().size(), empties.size());
}

} // namespace
} // namespace platform
