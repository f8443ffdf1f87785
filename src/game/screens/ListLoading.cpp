#include "game/screens/ListLoading.h"

#include "game/screens/ProgressbarManager.h"

namespace tavolux {
namespace {

constexpr std::string_view kLoading = "BG/IMG_Progress_Parent";

// Whatever hides the spinner stops it, also a logout that closes every panel.
Routine StopOnceHidden(Node spinner) {
    while (spinner.IsShown()) co_await kNextFrame;
    CancelTweens(spinner);
}

}  // namespace

void ShowListLoading(Owner& owner, const Node& panel) {
    const Node loading = panel.Child(kLoading);
    loading.Show();
    const Node spinner = loading.Child("IMG_Progress_LoadingCircle");
    owner.Spin(spinner, kSpinnerTurnTime);
    owner.Start(StopOnceHidden(spinner));
}

void HideListLoading(const Node& panel) {
    panel.Child(kLoading).Hide();
}

}  // namespace tavolux
