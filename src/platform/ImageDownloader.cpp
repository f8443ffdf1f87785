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
        // At once, so that a picture that is loaded again does not blink.
        const SharedPicture* recent = options.cached ? memory.object(ToQt(url)) : nullptr;
        if (recent != nullptr) node.SetImage(url);

        const auto [job, isNew] = jobs.try_emplace(url);
        job->second.targets.push_back({node, std::move(options.onEnd)});
        job->second.cached |= options.cached;
        if (!isNew) return;
        if (recent != nullptr || url.empty()) {
            Post([this, url, picture = recent != nullptr ? *recent : nullptr] { Finish(url, picture); });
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
        worker.start([this, url] {
            Post([this, url, image = DecodeUntrustedPicture(disk.Read(url))] {
                if (image.isNull()) return Enqueue(url);
                Finish(url, Keep(url, image));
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
        worker.start([this, url, bytes, cached = jobs.at(url).cached] {
            const QImage image = DecodeUntrustedPicture(bytes);
            if (cached && !image.isNull()) disk.Write(url, bytes);
            Post([this, url, image] {
                if (image.isNull()) Log("No picture at ", url);
                Finish(url, image.isNull() ? nullptr : Keep(url, image));
            });
        });
    }

    SharedPicture Keep(const std::string& url, const QImage& image) {
        SharedPicture picture = SharePicture(ToQt(url), image);
        memory.remove(ToQt(url));
        if (jobs.at(url).cached) memory.insert(ToQt(url), new SharedPicture(picture), image.sizeInBytes());
        return picture;
    }

    void Finish(const std::string& url, const SharedPicture& picture) {
        served = std::move(jobs.extract(url).mapped().targets);
        while (!served.empty()) {
            const Target target = std::move(served.front());
            served.pop_front();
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
    QCache<QString, SharedPicture> memory{kMemoryCacheBytes};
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
