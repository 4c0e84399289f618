// The house network's advertisements: the deluxe collection and the stacks of magazines.
#include "screens/ad_settings.h"

#include "library/puzzle_library.h"
#include "screens/theme.h"

namespace screens {

platform::HouseAdDesign HouseAds() {
    platform::HouseAdDesign design;
    // Whatever look the game starts in: the creatives keep their own light grounds.
    const platform::Color ink = theme::AD_TEXT;
    design.banners = {
        {"ad-deluxe", "Koleksi Deluxe", "TTS pilihan dengan petunjuk istimewa", "Buka",
         {1.0f, 0.96f, 0.86f, 1}, theme::COIN, ink},
        {"ad-stack", "Tumpukan Majalah TTS", "Puluhan edisi menanti di perpustakaan", "Lihat",
         {0.90f, 0.95f, 1.0f, 1}, theme::TOP_BAR, ink},
    };
    design.interstitial = {"ad-stack",
                           "Tumpukan Majalah TTS",
                           "Edisi demi edisi, semua sudah ada di perpustakaan Anda",
                           "Buka Perpustakaan",
                           platform::Color::White(),
                           theme::TOP_BAR,
                           ink};
    design.rewarded = {"ad-deluxe",
                       "Koleksi Deluxe",
                       "Tonton sampai habis dan dapatkan koin",
                       // The video itself is the offer: no action button beside its countdown.
                       "",
                       {1.0f, 0.97f, 0.90f, 1},
                       theme::COIN,
                       ink};
    // Room for a thumb's action and close, and a line of up to two.
    design.bannerHeight = 180;
    design.interstitialCloseDelay = 3;
    design.rewardedSeconds = 15;
    design.loadFrames = 5;
    design.adBadge = "Iklan";
    design.closeCaption = "Tutup";
    design.closeWaitPrefix = "Tutup (";
    design.closeWaitSuffix = ")";
    design.countdownPrefix = "Hadiah dalam ";
    design.countdownSuffix = " detik";
    design.rewardedDone = "Hadiah sudah masuk. Terima kasih!";
    design.earlyCloseNote = "tutup sekarang, tanpa hadiah";
    design.button = theme::BUTTON;
    design.buttonText = theme::BUTTON_TEXT;
    return design;
}

platform::HouseAdNetwork& InstallHouseAdNetwork(platform::Application& app) {
    platform::HouseAdNetwork& network = platform::HouseAdNetwork::Install(app, HouseAds());
    // An ad's action opens what it advertises, in the library.
    network.onAction = [&app](const std::string& advertised) {
        if (advertised == "ad-deluxe") {
            library::PuzzleLibrary::OpenAdvertised(app, library::PuzzleLibrary::Advertised::Deluxe);
        } else if (advertised == "ad-stack") {
            library::PuzzleLibrary::OpenAdvertised(app, library::PuzzleLibrary::Advertised::Stack);
        }
    };
    return network;
}

} // namespace screens
