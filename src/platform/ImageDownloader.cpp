#include "platform/ImageDownloader.h"

#include <QCache>
#include <QThreadPool>
#include <algorithm>
#include <deque>
#include <map>

#include "engine/Log.h"
#include "engine/Owner.h"
#include "engine/QtText.h"
#include "engine/SharedPictures.h"
#include "platform/DiskCache.h"
#include "platform/HttpClient.h"
#include "platform/PictureDecoder.h"

namespace tavolux {
namespace {

constexpr qint64 kMegabyte = 1 << 20;
constexpr qint64 kMaxPictureBytes = 8 * kMegabyte;
constexpr qint64 kDiskCacheBytes = 64 * kMegabyte;
// A few screens' worth, so that a picture shown again does not blink; the rest wait on the disk. The dice of
// every skin, which are fetched ahead, would fill many times that.
constexpr qint64 kMemoryCacheBytes = 8 * kMegabyte;
// Qt opens six connections to a host; the others stay free for the game's own requests.
constexpr int kMaxDownloads = 4;

// Enough for both.
QSize Covering(QSize a, QSize b) {
    return a.isEmpty() || b.isEmpty() ? QSize() : a.expandedTo(b);
}

}  // namespace

// A picture comes from memory, else from the disk, else from the web.
class ImageDownloader::Loader final : public QObject {
public:
    explicit Loader(const std::filesystem::path& cacheFolder) : disk(cacheFolder, kDiskCacheBytes) {
        worker.setMaxThreadCount(1);
    }

    void Load(const Node& node, const std::string& url, ImageOptions options) {
        Forget(node);
        node.SetImage("");
        const QSize shown = PictureSizeOf(node);
        // At once, so that a picture that is loaded again does not blink, even if a sharper one follows.
        const Kept* recent = options.cached ? memory.object(ToQt(url)) : nullptr;
        if (recent != nullptr) node.SetImage(url);
        const bool isSharp = recent != nullptr && recent->Covers(shown);

        const auto [job, isNew] = jobs.try_emplace(url);
        job->second.targets.push_back({node, std::move(options.onEnd)});
        job->second.cached |= options.cached;
        job->second.shown = isNew ? shown : Covering(job->second.shown, shown);
        if (!isNew) return;
        if (isSharp || url.empty()) {
            Post([this, url, picture = isSharp ? recent->picture : nullptr] { Finish(url, picture, false); });
        } else if (options.cached) {
            ReadFromDisk(url);
        } else {
            Enqueue(url);
        }
    }

    void ClearCache() {
        memory.clear();
        for (auto& [url, job] : jobs) job.cached = false;
        ++clearings;
        worker.start([this] {
            disk.Clear();
            Post([this] { --clearings; });
        });
    }

    bool IsIdle() const { return jobs.empty() && clearings == 0; }

private:
    struct Target {
        Node node;
        std::function<void()> onEnd;
    };
    // One for each address that is on its way, however many nodes wait for it.
    struct Job {
        std::deque<Target> targets;
        bool cached = false;
        // What its nodes would show of the picture; empty for as much as is kept.
        QSize shown;
    };
    // A picture in memory. A drawing rasterised for smaller nodes is rasterised again for a larger one.
    struct Kept {
        SharedPicture picture;
        bool isReduced = false;

        bool Covers(QSize shown) const {
            return !isReduced || (!shown.isEmpty() && picture->width() >= shown.width() &&
                                  picture->height() >= shown.height());
        }
    };

    // Runs `call` from the main thread's event loop.
    void Post(const std::function<void()>& call) {
        QMetaObject::invokeMethod(this, call, Qt::QueuedConnection);
    }

    void Forget(const Node& node) {
        const auto isNode = [&node](const Target& target) { return target.node == node; };
        for (auto& [url, job] : jobs) std::erase_if(job.targets, isNode);
        std::erase_if(served, isNode);
    }

    void ReadFromDisk(const std::string& url) {
        worker.start([this, url, shown = jobs.at(url).shown] {
            Post([this, url, picture = DecodeUntrustedPicture(disk.Read(url), shown)] {
                if (picture.image.isNull()) return Enqueue(url);
                Finish(url, Keep(url, picture), true);
            });
        });
    }

    void Enqueue(const std::string& url) {
        queue.push_back(url);
        StartDownloads();
    }

    void StartDownloads() {
        while (downloads < kMaxDownloads && !queue.empty()) {
            const std::string url = std::move(queue.front());
            queue.pop_front();
            if (std::ranges::none_of(jobs.at(url).targets, &Node::IsAlive, &Target::node)) {
                jobs.erase(url);
                continue;
            }
            ++downloads;
            HttpClient::instance->Send({.url = url, .maxBytes = kMaxPictureBytes},
                                       owner.Guarded([this, url](const HttpResult& result) {
                                           --downloads;
                                           Decode(url, result);
                                           StartDownloads();
                                       }));
        }
    }

    void Decode(const std::string& url, const HttpResult& result) {
        const QByteArray bytes = result.IsSuccess() ? QByteArray::fromStdString(result.body) : QByteArray();
        const Job& job = jobs.at(url);
        worker.start([this, url, bytes, cached = job.cached, shown = job.shown] {
            const DecodedPicture picture = DecodeUntrustedPicture(bytes, shown);
            if (cached && !picture.image.isNull()) disk.Write(url, bytes);
            Post([this, url, picture] {
                if (picture.image.isNull()) Log("No picture at ", url);
                Finish(url, picture.image.isNull() ? nullptr : Keep(url, picture), true);
            });
        });
    }

    SharedPicture Keep(const std::string& url, const DecodedPicture& decoded) {
        SharedPicture picture = SharePicture(ToQt(url), decoded.image);
        memory.remove(ToQt(url));
        if (jobs.at(url).cached) {
            memory.insert(ToQt(url), new Kept{picture, decoded.isReduced}, decoded.image.sizeInBytes());
        }
        return picture;
    }

    // A new picture replaces the one that a node may show already under its address.
    void Finish(const std::string& url, const SharedPicture& picture, bool isNew) {
        served = std::move(jobs.extract(url).mapped().targets);
        while (!served.empty()) {
            const Target target = std::move(served.front());
            served.pop_front();
            if (picture && isNew && target.node.GetText("art") == url) target.node.SetImage("");
            if (picture) target.node.SetImage(url);
            if (target.onEnd && target.node.IsAlive()) target.onEnd();
        }
    }

    std::map<std::string, Job> jobs;
    // The rest of the job being finished: one target's end action may load into another.
    std::deque<Target> served;
    // Addresses that wait for a download to be free.
    std::deque<std::string> queue;
    int downloads = 0;
    int clearings = 0;
    QCache<QString, Kept> memory{kMemoryCacheBytes};
    const DiskCache disk;
    Owner owner;
    // One thread does all decoding and disk work, in order. Last, so that it is waited for first.
    QThreadPool worker;
};

ImageDownloader::ImageDownloader(const std::filesystem::path& cacheFolder)
    : loader(std::make_unique<Loader>(cacheFolder)) {}

ImageDownloader::~ImageDownloader() = default;

void ImageDownloader::Load(const Node& picture, std::string_view url, ImageOptions options) {
    instance->loader->Load(picture, std::string(url), std::move(options));
}

void ImageDownloader::ClearCache() {
    instance->loader->ClearCache();
}

bool ImageDownloader::IsIdle() {
    return instance->loader->IsIdle();
}

}  // namespace tavolux
