#pragma once

#include <string>
#include <vector>

namespace tavolux {

// Text in runs of their own colour and size. A run's text is never read as markup, whoever wrote it.
struct RichText {
    struct Run {
        std::string text;
        std::string color;  // "#rrggbb"; empty for the label's own
        int size = 0;       // in canvas units; 0 for the label's own
    };

    std::vector<Run> runs;
};

}  // namespace tavolux
