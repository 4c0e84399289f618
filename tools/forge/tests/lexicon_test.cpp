// Tests of the word sources and the clue rules: malformed files, which words become answers, what clues say.
#include "lexicon.h"
#include "word_sources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace forge {
namespace {

std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const SourceError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(Thesaurus, ReadsSensesAntonymsAndLatin1) {
    const std::string text = "ISO-8859-1\n"
                             "abadi|2\n"
                             "(a)|kekal|langgeng\n"
                             "[ant]|sementara\n"
                             "caf\xE9|1\n"
                             "(n)|kedai kopi\n";
    const std::vector<ThesaurusEntry> entries = ParseThesaurus(text, "th.dat");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].headword, "abadi");
    ASSERT_EQ(entries[0].senses.size(), 2u);
    EXPECT_EQ(entries[0].senses[0].partOfSpeech, "a");
    EXPECT_EQ(entries[0].senses[0].words, (std::vector<std::string>{"kekal", "langgeng"}));
    EXPECT_EQ(entries[0].senses[1].partOfSpeech, "ant");
    EXPECT_EQ(entries[1].headword, "caf\xC3\xA9");
}

TEST(Thesaurus, MalformedFilesNameTheLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "th.dat:1: empty thesaurus"},
        {"KOI8-R\nabadi|1\n(a)|kekal\n", "th.dat:1: unknown encoding"},
        {"UTF-8\nabadi 1\n(a)|kekal\n", "th.dat:2: expected a headword line"},
        {"UTF-8\nabadi|x\n", "th.dat:2: expected a headword line"},
        {"UTF-8\nabadi|2\n(a)|kekal\n", "th.dat:3: headword \"abadi\" on line 2 promises 2 sense lines"},
        {"UTF-8\nabadi|2\n(a)|kekal\nbaka\n", "th.dat:4: headword \"abadi\""},
    };
    for (const auto& c : cases) {
        EXPECT_NE(MessageOf([&] { ParseThesaurus(c.text, "th.dat"); }).find(c.message), std::string::npos)
            << MessageOf([&] { ParseThesaurus(c.text, "th.dat"); });
    }
}

TEST(Hunspell, StemsAndAffixedForms) {
    const std::string aff = "SET UTF-8\nFLAG long\nCIRCUMFIX A1\nNEEDAFFIX A2\n"
                            "PFX B0 Y 2\nPFX B0 0 ber [^r]\nPFX B0 0 be r\n"
                            "PFX B1 Y 1\nPFX B1 0 ke/A1 .\n"
                            "SFX Ka Y 1\nSFX Ka 0 an/B1A1 .\n"
                            "SFX Dk Y 1\nSFX Dk 0 kan .\n";
    const std::string dic = "4\nmain/B0Dk\nrenang/B0\nadil/Ka\ntua/A2B0\n";
    const std::unordered_set<std::string> words = ParseHunspellWords(dic, aff, "id.dic");
    for (const char* word :
         {"main", "bermain", "mainkan", "bermainkan", "renang", "berenang", "adil", "keadilan", "bertua"}) {
        EXPECT_TRUE(words.count(word)) << word;
    }
    // A circumfix half alone is no word, nor a stem that needs an affix.
    for (const char* word : {"adilan", "keadil", "tua", "berrenang"}) {
        EXPECT_FALSE(words.count(word)) << word;
    }
    EXPECT_NE(MessageOf([&] {
                  ParseHunspellWords("x\nmain\n", aff, "id.dic");
              }).find("id.dic:1: expected the number"),
              std::string::npos);
    EXPECT_NE(MessageOf([&] {
                  ParseHunspellWords(dic, "PFX B0 Y 2\nPFX B0 0 ber .\n", "id.dic");
              }).find("expected rule 2 of 2 for affix B0"),
              std::string::npos);
}

TEST(Sources, MissingFilesNameThePackageToInstall) {
    EXPECT_NE(
        MessageOf([] { ReadThesaurus("/nonexistent/th_id_ID_v2.dat"); }).find("apt-get install mythes-id"),
        std::string::npos);
    EXPECT_NE(
        MessageOf([] { ReadHunspellWords("/nonexistent/id_ID.dic"); }).find("apt-get install hunspell-id"),
        std::string::npos);
}

TEST(Lexicon, AnswersAreSingleWordsOfLettersWithTwoClues) {
    const std::string text = "UTF-8\n"
                             "abadi|2\n(a)|kekal|langgeng\n(ant)|sementara\n"
                             "rumah sakit|1\n(n)|hospital|klinik\n"
                             "aba-aba|1\n(n)|arahan|isyarat\n"
                             "abad21|1\n(n)|era|zaman\n"
                             "caf\xC3\xA9|1\n(n)|kedai|warung\n"
                             "ya|1\n(p)|betul|benar\n"
                             "kucing|1\n(n)|meong\n"
                             "onani|1\n(n)|swalayan|rancap\n"
                             "kuat|2\n(a)|kukuh|tangguh\n(a)|perkasa|mampu\n"
                             "teguh|1\n(a)|kukuh|tangguh\n"
                             "mata uang|1\n(n)|dolar|euro|rupiah|yen\n";
    const Lexicon lexicon = Lexicon::Build(ParseThesaurus(text, "th.dat"), {"abadi", "kekal", "kukuh"});
    std::vector<std::string> answers;
    for (const LexiconEntry& entry : lexicon.Entries()) {
        answers.push_back(entry.answer);
    }
    // Synonyms that are no headword become answers of their own when two senses list them together
    // (KUKUH and TANGGUH under KUAT and TEGUH); words met in one list only may be mere fellow members of
    // it (currencies under MATA UANG) and get their headword alone, one clue: too few. KUCING has only one
    // clue word.
    for (const char* kept : {"ABADI", "KUAT", "TEGUH", "KUKUH", "TANGGUH"}) {
        EXPECT_NE(std::find(answers.begin(), answers.end(), kept), answers.end()) << kept;
    }
    for (const char* dropped : {"RUMAHSAKIT", "ABAABA", "ABAD", "CAFE", "YA", "KUCING", "ONANI", "MEONG",
                                "SWALAYAN", "YEN", "DOLAR", "KEKAL", "HOSPITAL"}) {
        EXPECT_EQ(std::find(answers.begin(), answers.end(), dropped), answers.end()) << dropped;
    }
    ASSERT_TRUE(lexicon.Find("ABADI") && lexicon.Find("KUKUH") && lexicon.Find("KUAT"));
    EXPECT_TRUE(lexicon.Find("ABADI")->inDictionary);
    EXPECT_EQ(lexicon.Find("ABADI")->Tier(), 2); // a headword no other entry mentions
    EXPECT_EQ(lexicon.Find("KUKUH")->Tier(), 3); // known to the dictionary, no headword
    EXPECT_EQ(lexicon.Find("KUAT")->Tier(), 4);  // unknown to the dictionary
    // A reverse entry is clued by its headword first, and by the synonyms both senses share.
    EXPECT_EQ(MakeClues(*lexicon.Find("KUKUH"))->primary, "Kuat, tangguh");
    EXPECT_EQ(MakeClues(*lexicon.Find("KUKUH"))->alternate, "Teguh");
}

TEST(Lexicon, FamilyFilterRefusesAnswersWhoseSensesListABlockedWord) {
    // GARAP's second sense is the crude one: the answer goes, and so does what only that sense lists.
    const std::string text = "UTF-8\n"
                             "garap|2\n(v)|olah|kerjakan|tangani\n(v)|cabuli|gauli|jamah\n"
                             "kerja|2\n(n)|karya|tugas|usaha\n(v)|olah|kerjakan|tangani\n"
                             "tugas|2\n(n)|kewajiban|beban\n(n)|karya|usaha\n";
    const BlockList blocked = BlockList::Parse("cabul*\n", "test");
    const Lexicon lexicon = Lexicon::Build(ParseThesaurus(text, "th.dat"), {}, {&blocked, nullptr});
    EXPECT_FALSE(lexicon.Find("GARAP"));
    EXPECT_FALSE(lexicon.Find("JAMAH"));
    EXPECT_FALSE(lexicon.Find("CABULI"));
    ASSERT_TRUE(lexicon.Find("KERJA"));
    ASSERT_TRUE(lexicon.Find("OLAH")); // listed with KERJAKAN under two headwords
    for (const CluePair& clues : ClueOptions(*lexicon.Find("OLAH"))) {
        EXPECT_FALSE(blocked.BlockedIn(clues.primary + " " + clues.alternate)) << clues.primary;
    }
}

TEST(Lexicon, CommonnessRanksAndKeepsOut) {
    const std::string text = "UTF-8\n"
                             "rumah|2\n(n)|wisma|griya|kediaman|gerha\n(n)|tempat tinggal|kediaman\n"
                             "gerha|2\n(n)|rumah|wisma\n(n)|istana|puri\n"
                             "istana|2\n(n)|keraton|puri\n(n)|rumah|wisma\n"
                             "puri|1\n(n)|istana|rumah\n";
    const Commonness commonness = Commonness::FromSets(
        {"rumah", "wisma", "istana", "tempat", "tinggal", "kediaman"}, {"rumah", "istana", "kediaman"});
    const Lexicon lexicon =
        Lexicon::Build(ParseThesaurus(text, "th.dat"), {}, {&BlockList::Bundled(), &commonness});
    ASSERT_TRUE(lexicon.Find("RUMAH") && lexicon.Find("ISTANA"));
    EXPECT_FALSE(lexicon.Find("GERHA")); // in neither list
    EXPECT_EQ(lexicon.Find("RUMAH")->band, CommonnessBand::Both);
    EXPECT_LT(lexicon.Find("RUMAH")->Tier(), lexicon.Find("ISTANA")->Tier() + 1);
    // Common clue words first, then the closest synonym (GERHA lists RUMAH itself) before GRIYA.
    EXPECT_EQ(MakeClues(*lexicon.Find("RUMAH"))->primary, "Kediaman, wisma, gerha");
    EXPECT_EQ(Commonness::ParseWordList("# note\nRumah\n\nwisma\r\n"),
              (std::unordered_set<std::string>{"rumah", "wisma"}));
}

TEST(Translations, GroupsOfOneEnglishWord) {
    const Translations groups = Translations::Parse("rice\tberas|nasi|Padi\n"
                                                    "# note\n"
                                                    "ash\tabu\n"
                                                    "no tab here\n"
                                                    "kapok\tkapuk|randu\r\n");
    EXPECT_TRUE(groups.Share("NASI", "padi"));
    EXPECT_TRUE(groups.Share("kapuk", "randu"));
    EXPECT_FALSE(groups.Share("nasi", "randu"));
    EXPECT_FALSE(groups.HasGroup("abu")); // alone in its group: nothing to tell its senses by
    EXPECT_TRUE(groups.Translated("abu"));
    EXPECT_FALSE(groups.Translated("debu"));
    EXPECT_TRUE(groups.HasGroup("beras"));
    EXPECT_FALSE(Translations().Known());
    EXPECT_NE(MessageOf([] { Translations::Read("/nonexistent/groups.txt"); }).find("dict-freedict-eng-ind"),
              std::string::npos);
}

TEST(Lexicon, MainSenseLeadsAndSideSensesGo) {
    const std::string text =
        "UTF-8\n"
        // KAPUK's second sense is the granary: the dictionary's "kapok" says randu.
        "kapuk|2\n(n)|kekabu|randu\n(n)|lumbung|kembung|jelapang\n"
        "randu|1\n(n)|kapuk|kekabu\n"
        "lumbung|1\n(n)|jelapang|kembung|kapuk\n"
        // The everyday sense of NASI cannot be shown (PADI is two letters away).
        "nasi|2\n(n)|padi\n(n)|penghidupan|rezeki\n"
        "rezeki|1\n(n)|penghidupan|nasi\n"
        // TANGKAL stands in a long list of refusal and a narrow sense of prevention.
        "tolak|1\n(v)|tangkal|tampik|tepis|sangkal|ingkari|bantah|lawan|tentang|elak|hindari\n"
        "cegah|1\n(v)|tangkal|halangi\n"
        "halangi|1\n(v)|tangkal|cegah\n"
        // DADA is "chest" with TORAKS; its only sense here is the front, and MUKA is "face".
        "dada|1\n(n)|muka|depan\n"
        "muka|1\n(n)|depan|dada|wajah\n"
        "depan|1\n(n)|muka|dada\n";
    const std::unordered_set<std::string> words{
        "kapuk",   "kekabu",      "randu",   "lumbung", "kembung", "jelapang", "nasi",
        "padi",    "penghidupan", "rezeki",  "tolak",   "tangkal", "tampik",   "tepis",
        "sangkal", "cegah",       "halangi", "dada",    "muka",    "depan",    "wajah"};
    const Commonness commonness = Commonness::FromSets(words, words);
    const Translations groups = Translations::Parse(
        "kapok\tkapuk|randu\nrice\tnasi|padi|beras\nchest\tdada|toraks\nface\twajah|muka\n");
    const Lexicon lexicon =
        Lexicon::Build(ParseThesaurus(text, "th.dat"), {}, {&BlockList::Bundled(), &commonness, &groups});
    ASSERT_TRUE(lexicon.Find("KAPUK"));
    for (const CluePair& clues : ClueOptions(*lexicon.Find("KAPUK"))) {
        EXPECT_EQ(clues.primary.find("umbung"), std::string::npos) << clues.primary;
        EXPECT_EQ(clues.alternate.find("umbung"), std::string::npos) << clues.alternate;
    }
    EXPECT_EQ(MakeClues(*lexicon.Find("KAPUK"))->primary, "Randu");
    EXPECT_FALSE(lexicon.Find("NASI"));
    EXPECT_FALSE(lexicon.Find("DADA"));
    ASSERT_TRUE(lexicon.Find("MUKA")); // "face" by WAJAH, its own translation
    EXPECT_EQ(MakeClues(*lexicon.Find("MUKA"))->primary.rfind("Wajah", 0), 0u);
    ASSERT_TRUE(lexicon.Find("TANGKAL"));
    for (const CluePair& clues : ClueOptions(*lexicon.Find("TANGKAL"))) {
        EXPECT_EQ((clues.primary + clues.alternate).find("Tolak"), std::string::npos) << clues.primary;
    }
    // Without the groups, the thesaurus's order stands and NASI keeps its side sense.
    const Lexicon plain =
        Lexicon::Build(ParseThesaurus(text, "th.dat"), {}, {&BlockList::Bundled(), &commonness});
    ASSERT_TRUE(plain.Find("NASI") && plain.Find("DADA"));
    EXPECT_EQ(MakeClues(*plain.Find("NASI"))->primary, "Penghidupan");
}

TEST(Clues, PrimaryFromOneSenseAlternateFromTheNext) {
    const struct {
        std::vector<std::vector<std::string>> senses;
        std::vector<std::string> antonyms;
        const char* primary;
        const char* alternate;
    } cases[] = {
        // Another sense; the words the primary shows are left out of it.
        {{{"kukuh", "tangguh"}, {"tangguh", "perkasa", "mampu"}}, {}, "Kukuh, tangguh", "Perkasa, mampu"},
        // No other sense: more synonyms of the same one.
        {{{"era", "kala", "kurun", "masa", "zaman"}}, {"x"}, "Era, kala, kurun", "Masa, zaman"},
        // No more synonyms: the antonym.
        {{{"kekal", "langgeng"}},
         {"sementara", "fana", "sesaat"},
         "Kekal, langgeng",
         "Lawan kata sementara, fana"},
        // Nothing else: one sense is shared out.
        {{{"arahan", "isyarat", "kode"}}, {}, "Arahan, isyarat", "Kode"},
    };
    for (const auto& c : cases) {
        LexiconEntry entry;
        entry.answer = "TEBAK";
        entry.senses = c.senses;
        entry.antonyms = c.antonyms;
        const std::optional<CluePair> clues = MakeClues(entry);
        ASSERT_TRUE(clues) << c.primary;
        EXPECT_EQ(clues->primary, c.primary);
        EXPECT_EQ(clues->alternate, c.alternate);
    }
    // "Lawan kata" would name the answer itself.
    LexiconEntry opposite;
    opposite.answer = "LAWAN";
    opposite.senses = {{"musuh", "seteru"}};
    opposite.antonyms = {"kawan"};
    EXPECT_EQ(MakeClues(opposite)->alternate, "Seteru");

    LexiconEntry lonely;
    lonely.answer = "SATU";
    lonely.senses = {{"esa"}};
    EXPECT_FALSE(MakeClues(lonely));
}

TEST(Clues, NeverGiveTheAnswerAway) {
    EXPECT_TRUE(ClueGivesAway("Bersifat keabadian", "ABADI"));
    EXPECT_TRUE(ClueGivesAway("Jalan", "BERJALAN"));
    EXPECT_FALSE(ClueGivesAway("Kekal, langgeng", "ABADI"));
    EXPECT_TRUE(ClueNamesAnswer("Satuan data, bit", "BIT"));
    EXPECT_FALSE(ClueNamesAnswer("Sedikit", "BIT"));

    const std::string text =
        "UTF-8\nabadi|2\n(a)|keabadian|kekal|langgeng\n(a)|abadi selamanya|lestari|baka\n";
    const Lexicon lexicon = Lexicon::Build(ParseThesaurus(text, "th.dat"), {});
    const std::optional<CluePair> clues = MakeClues(*lexicon.Find("ABADI"));
    ASSERT_TRUE(clues);
    EXPECT_EQ(clues->primary, "Kekal, langgeng");
    EXPECT_EQ(clues->alternate, "Lestari, baka");
}

} // namespace
} // namespace forge
