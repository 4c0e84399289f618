// The scenario commands that drive the ad network: whether loads fill, and how the ad on show
// ends (the rewarded video paid out, or any full-screen ad closed with no reward).
#include "scenario/ad_commands.h"

#include "platform/scripted_ad_network.h"
#include "scenario/scenario_runner.h"

namespace scenario {

namespace {

// A single `ads` command is registered on the runner, and its second word picks between setting
// the fill, paying out a rewarded video and closing the ad on show. It works only when the app's
// ad network is the scripted kind. Failures return false with the reason in `why` and run no
// frame, while a success runs one frame of a sixtieth of a second.
constexpr float FRAME = 1.0f / 60.0f;

// An unknown word returns false and leaves `format` as it was, so the caller must check the result
// before using it.
bool ParseFormat(const std::string& word, platform::AdFormat& format) {
    if (word == "banner") {
        format = platform::AdFormat::Banner;
    } else if (word == "interstitial") {
        format = platform::AdFormat::Interstitial;
    } else if (word == "rewarded") {
        format = platform::AdFormat::RewardedVideo;
    } else {
        return false;
    }
    return true;
}

} // namespace

void AddAdCommands(ScenarioRunner& runner) {
    runner.AddCommand("ads", [](ScenarioRunner& r, const std::vector<std::string>& words, std::string& why) {
        // The cast gives null both when the app has no network and when it has one of another
        // kind, so one test covers both.
        auto* network = dynamic_cast<platform::ScriptedAdNetwork*>(r.App().Ads());
        if (network == nullptr) {
            why = "ads: this run has no scriptable ad network";
            return false;
        }
        const std::string mode = words.size() > 1 ? words[1] : "";
        // The word count includes the command itself: `ads fill off` has three and sets every
        // format, `ads fill off rewarded` has four and sets one. Other counts fall through to the
        // usage message.
        if (mode == "fill" && (words.size() == 3 || words.size() == 4) && (words[2] == "on" || words[2] == "off")) {
            const bool fills = words[2] == "on";
            platform::AdFormat format{};
            if (words.size() == 4) {
                if (!ParseFormat(words[3], format)) {
                    why = "ads fill: no ad format \"" + words[3] + "\" (banner, interstitial or rewarded)";
                    return false;
                }
                network->SetFill(format, fills);
            } else {
                network->SetFillAll(fills);
            }
        } else if (mode == "reward" && words.size() == 2) {
            bool paid = false;
            // The game's reward handler runs here, contained as the network's events are.
            r.App().Guard("ads reward", [&] { paid = network->PayOutRewardedVideo(); });
            if (!paid) {
                why = "ads reward: no rewarded video is on show";
                return false;
            }
        } else if (mode == "close" && words.size() == 2) {
            bool closed = false;
            // The callback's result comes out through the captured flag, since Guard is given only
            // a label and the work to run.
            r.App().Guard("ads close", [&] { closed = network->CloseShownAd(); });
            if (!closed) {
                why = "ads close: no interstitial or rewarded video is on show";
                return false;
            }
        } else {
            why = "usage: ads fill on|off [banner|interstitial|rewarded] | ads reward | ads close";
            return false;
        }
        // The frame lets the app run on after the change before the script's next command.
        r.RunFrames(1, FRAME);
        return true;
    });
}

} // namespace scenario
