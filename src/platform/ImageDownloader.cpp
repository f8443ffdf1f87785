#include "platform/ImageDownloader.h"

namespace tavolux {

void ImageDownloader::Load(const Node& picture, std::string_view url, ImageOptions options) {
    picture.SetImage(url.starts_with("http") ? url : "");
    if (const auto onEnd = std::move(options.onEnd)) onEnd();
}

void ImageDownloader::ClearCache() {}

}  // namespace tavolux
