/*
 * Serves pictures from a WebServer, loads them into two nodes of a small scene and judges the
 * outcome by the pixels of the grabbed window. Load starts the work, Shown waits until the
 * downloader is idle and samples both nodes, and Restart builds a new downloader on the same
 * folder, as a new launch would. The number of server.requests and of files in the cache folder
 * tells whether the network, the disk or memory supplied a picture. The last test uses DiskCache
 * directly with a tiny size limit.
 */
#include <QBuffer>
#include <QDir>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "engine/SharedPictures.h"
#include "platform/DiskCache.h"
#include "platform/HttpClient.h"
#include "platform/ImageDownloader.h"
#include "support/SceneTest.h"
#include "support/WebServer.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
// What Shown reads where a node has no picture, so the served pictures avoid black.
constexpr QRgb kNothing = qRgb(0, 0, 0);

std::string Png(QRgb color, QSize size = {8, 8}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer bytes;
    image.save(&bytes, "png");
    return bytes.data().toStdString();
}

// The prologue goes before the root element, as an XML declaration or a doctype must. The view box
// is 8 by 8, so a shape of that size fills the whole drawing.
std::string Svg(const std::string& content, const std::string& prologue = {}) {
    return prologue + R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
        viewBox="0 0 8 8">)" +
           content + "</svg>";
}

class ImageDownloaderTest : public SceneTest {
protected:
    ImageDownloaderTest() {
        Serve("/red", Png(kRed));
        Serve("/blue", Png(kBlue));
        Restart();
    }

    // Replaces an earlier reply for the path. Returning the full address lets a test serve and
    // load in one expression.
    std::string Serve(const std::string& path, std::string_view body) {
        server.replies[path] = WebServer::Reply(200, body);
        return server.Url(path);
    }

    // The old downloader is destroyed before the new one is built, while the files in the folder
    // stay.
    void Restart() { downloader.emplace(profile.filePath("pictures").toStdString()); }
    void Load(const Node& node, const std::string& path, ImageOptions options = {}) const {
        ImageDownloader::Load(node, server.Url(path), std::move(options));
    }
    QFileInfoList CacheFiles() const { return QDir(profile.filePath("pictures")).entryInfoList(QDir::Files); }

    // The colours of the two pictures, once everything has arrived.
    std::vector<QRgb> Shown() const {
        RunUntil(ImageDownloader::IsIdle);
        const QImage screen = scene.Window().grabWindow();
        // The centres of the two nodes: Left covers x from 0 to 50 and Right from 50 to 100. This
        // relies on one grabbed pixel per scene unit.
        return {screen.pixel(25, 25), screen.pixel(75, 25)};
    }

    QTemporaryDir profile;
    WebServer server;
    Reachability reachability{server.Url("")};
    HttpClient http;
    // Declared after the folder, the server and the HTTP client, and so destroyed before them.
    std::optional<ImageDownloader> downloader;
    const Node sheet = AddToScene(R"(Item {
        objectName: "Sheet"
        FillImage { objectName: "Left"; width: 50; height: 50 }
        FillImage { objectName: "Right"; x: 50; width: 50; height: 50 }
    })");
    const Node left = sheet.Child("Left");
    const Node right = sheet.Child("Right");
    int ends = 0;
    // Shared by the loads whose end is to be counted. A test that expects a load to be cancelled
    // checks that ends stays at 0.
    const ImageOptions counted{.onEnd = [this] { ++ends; }};
};

TEST_F(ImageDownloaderTest, OneDownloadServesEveryNodeAndTheNextLaunch) {
    Load(left, "/red", counted);
    Load(right, "/red", counted);
    EXPECT_THAT(Shown(), ElementsAre(kRed, kRed));
    EXPECT_EQ(ends, 2);
    Load(left, "/red");
    // Checked before the event loop runs again, so the address must be set within Load itself.
    EXPECT_EQ(left.GetText("art"), server.Url("/red")) << "a picture in memory must not blink";

    // With a new downloader and no network, red can only come from the disk. The empty address
    // clears the right node.
    Restart();
    reachability.Override(false);
    Load(left, "/red");
    ImageDownloader::Load(right, "");
    EXPECT_THAT(Shown(), ElementsAre(kRed, kNothing));
    // Four loads of the same address cost one request, and the file name is a fixed-length
    // hexadecimal string rather than the address.
    EXPECT_THAT(server.requests, SizeIs(1));
    ASSERT_THAT(CacheFiles(), SizeIs(1));
    EXPECT_THAT(CacheFiles().front().fileName().toStdString(), testing::MatchesRegex("[0-9a-f]{64}"));

    Restart();
    // Setting the address directly, without a Load, must also work after a restart while another
    // node shows the picture.
    right.SetImage(left.GetText("art"));
    EXPECT_THAT(Shown(), ElementsAre(kRed, kRed));
}

TEST_F(ImageDownloaderTest, TheCacheCanBeSkippedClearedOrDamaged) {
    Load(left, "/red", {.cached = false});
    Shown();
    EXPECT_THAT(CacheFiles(), IsEmpty());

    Load(left, "/red");
    Shown();
    ASSERT_THAT(CacheFiles(), SizeIs(1));
    // Four bytes are less than the PNG signature, so the file cannot be decoded and the picture
    // has to be fetched again.
    QFile::resize(CacheFiles().front().filePath(), 4);
    Restart();
    Load(left, "/red");
    EXPECT_THAT(Shown(), ElementsAre(kRed, kNothing));
    // One request for the uncached load, one for the first cached load and one after the damage.
    EXPECT_THAT(server.requests, SizeIs(3));

    Load(right, "/blue");
    // Clears while blue is still on its way: the picture is shown, but its file must not appear
    // afterwards.
    ImageDownloader::ClearCache();
    EXPECT_THAT(Shown(), ElementsAre(kRed, kBlue));
    EXPECT_THAT(CacheFiles(), IsEmpty()) << "a download that was on its way stays out too";
    // The same address now answers with blue. If red had survived the clearing in memory or on
    // disk, left would stay red.
    Serve("/red", Png(kBlue));
    Load(left, "/red");
    EXPECT_THAT(Shown(), ElementsAre(kBlue, kBlue));
}

TEST_F(ImageDownloaderTest, ANewerLoadOrTheNodesEndCancelsALoad) {
    Load(left, "/red", counted);
    // Each counted load in this test is replaced or loses its node or downloader before it ends,
    // so its onEnd must not run.
    Load(left, "/blue");
    Load(right, "/red", counted);
    ImageDownloader::Load(right, "");
    EXPECT_THAT(Shown(), ElementsAre(kBlue, kNothing));

    // Both nodes wait for red. When left gets it, its onEnd gives right a new load, so right's
    // turn in the same delivery must be skipped: it ends blue and the counter stays at 0.
    Load(left, "/red", {.onEnd = [this] { Load(right, "/blue"); }});
    Load(right, "/red", counted);
    EXPECT_THAT(Shown(), ElementsAre(kRed, kBlue));

    Load(left, "/blue", counted);
    left.Destroy();
    Shown();
    Load(right, "/silent", counted);
    RunUntil([this] { return http.PendingCount() == 1; });
    // Replaces the downloader while its request is running; going offline then ends whatever is
    // still pending.
    Restart();
    reachability.Override(false);
    RunUntil([this] { return http.PendingCount() == 0; });
    EXPECT_EQ(ends, 0);
}

TEST_F(ImageDownloaderTest, ALongListArrivesWholeWithoutHoggingTheConnections) {
    constexpr int kRows = 12;
    for (int row = 0; row < kRows; ++row) {
        // Each row has an address of its own, so no download can be shared, and the options switch
        // the disk cache off.
        ImageDownloader::Load(sheet.Spawn("Avatar", "Row").Child("ProfileBackImage/ProfileRawImage"),
                              Serve("/" + std::to_string(row), Png(kRed)), {false, counted.onEnd});
    }
    // Twelve loads were asked for, but four run at a time and the other eight wait for a free
    // place.
    EXPECT_EQ(http.PendingCount(), 4);
    RunUntil([this] { return ends == kRows; });
}

TEST_F(ImageDownloaderTest, ABadPictureEndsInThePlaceholder) {
    server.replies["/missing"] = WebServer::Reply(404, Png(kRed));
    // The 404 carries a valid picture, so the status alone must reject it. The heavy one is a
    // valid PNG followed by 9 MiB of spaces, so its size must reject it. The local paths name a
    // drawing that ships with the sources, and the last case declares an entity in a doctype.
    const std::string urls[] = {
        "",
        "items/avatar.svg",
        "file://" TAVOLUX_SOURCE_DIR "/assets/art/items/avatar.svg",
        server.Url("/missing"),
        Serve("/page", "<html><body>Hello</body></html>"),
        Serve("/cut", Png(kRed, {64, 64}).substr(0, 60)),
        Serve("/cut-drawing", Svg("<g>")),
        Serve("/wide", Png(kRed, {5000, 1})),
        Serve("/heavy", Png(kRed) + std::string(9 << 20, ' ')),
        Serve("/entities",
              Svg("<rect width='8' height='8' fill='&c;'/>", "<!DOCTYPE svg [<!ENTITY c 'red'>]>")),
    };
    for (const std::string& url : urls) {
        // Starts from a visible picture, so the empty "art" at the end proves that Load took it
        // away.
        left.SetImage("items/avatar.svg");
        ends = 0;
        ImageDownloader::Load(left, url, counted);
        // Even an address that can be refused at once must not call onEnd from inside Load.
        EXPECT_EQ(ends, 0);
        RunUntil([this] { return ends == 1; });
        EXPECT_EQ(left.GetText("art"), "") << url;
    }
    EXPECT_THAT(CacheFiles(), IsEmpty());
}

TEST_F(ImageDownloaderTest, ADrawingShowsItsShapesAndReadsNothingElse) {
    const std::string secret = profile.filePath("secret.png").toStdString();
    QImage::fromData(QByteArray::fromStdString(Png(kRed))).save(secret.c_str());
    // Later elements paint over earlier ones, so if either red image were read, from the disk or
    // from the server, it would cover the blue rectangle. The reference to "#r" stays inside the
    // drawing and must work.
    Serve("/drawing", Svg("<defs><rect id='r' width='8' height='8' fill='blue'/></defs><use xlink:href='#r'/>"
                          "<image width='8' height='8' xlink:href='" +
                              secret +
                              "'/>"
                              "<image width='8' height='8' xlink:href='" +
                              server.Url("/red") + "'/>",
                          "<?xml version='1.0'?><!-- drawn by hand -->"));
    Load(left, "/drawing");
    // Setting an address that has not been loaded starts no download, so the node stays empty and
    // the request count stays at 1.
    right.SetImage(server.Url("/red"));
    EXPECT_THAT(Shown(), ElementsAre(kBlue, kNothing));
    EXPECT_THAT(server.requests, SizeIs(1));
}

TEST_F(ImageDownloaderTest, ADrawingIsRasterisedAtTheSizeItIsShown) {
    const std::string url = Serve("/drawing", Svg("<rect width='8' height='8' fill='blue'/>"));
    Load(left, "/drawing");
    EXPECT_THAT(Shown(), ElementsAre(kBlue, kNothing));
    ASSERT_TRUE(FindPicture(QString::fromStdString(url)));
    // The drawing is 8 by 8 units, but the node is 50 by 50, and the picture is made at the node's
    // size.
    EXPECT_EQ(FindPicture(QString::fromStdString(url))->size(), QSize(50, 50));

    const Node large = AddToScene(R"(FillImage { objectName: "Large"; y: 50; width: 100; height: 100 })");
    Load(large, "/drawing");
    // The 50 by 50 version is used until the 100 by 100 one has been made from the stored file.
    EXPECT_EQ(large.GetText("art"), url) << "a smaller picture stands in at once";
    Shown();
    EXPECT_EQ(FindPicture(QString::fromStdString(url))->size(), QSize(100, 100));
    EXPECT_THAT(server.requests, SizeIs(1)) << "the disk keeps the drawing";

    Load(right, "/red");
    Shown();
    // A bitmap keeps its own size whatever the node's.
    EXPECT_EQ(FindPicture(QString::fromStdString(server.Url("/red")))->size(), QSize(8, 8));
}

TEST(DiskCacheTest, TheOldestEntryMakesRoom) {
    const QTemporaryDir folder;
    const DiskCache cache(folder.path().toStdString(), 10);
    cache.Write("old", "1234");
    const QFileInfo old = QDir(folder.path()).entryInfoList(QDir::Files).front();
    const std::filesystem::path oldFile = old.filesystemFilePath();
    // Files written in quick succession may carry the same time, which would leave open which is
    // older, so this one is aged by an hour.
    last_write_time(oldFile, last_write_time(oldFile) - std::chrono::hours(1));
    cache.Write("../new", "5678");
    EXPECT_EQ(cache.Read("old"), "1234");

    cache.Write("newest", "90ab");
    // The limit is 10 bytes. Two entries of 4 fit, and a third would make 12, so "old" goes and
    // reads as an empty string. It goes although it was read just before, so reading does not
    // renew an entry.
    EXPECT_EQ(cache.Read("old") + cache.Read("../new") + cache.Read("newest"), "567890ab");
}

}  // namespace
}  // namespace tavolux
