// Kit pictures by name and the numbered image lists. One lock guards both
// tables; drawing into a picture happens on the calling thread on the
// picture's own image, outside the lock but holding the picture alive.
#include "kit/pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <malloc.h>
#include <sys/stat.h>

#include "kit/detail/core.h"
#include "kit/detail/surface.h"
#include "kit/threads.h"

namespace kit {
namespace {

struct Picture {
    QImage image;
    std::mutex drawing; // one drawer at a time
    // every pixel is opaque: read from a file without transparency, and not
    // drawn into since (guarded by drawing)
    bool opaque = false;
};

struct ImageList {
    int width = 16, height = 16;
    std::vector<QImage> images;
};

std::mutex gPictureMutex; // guards gPictures, gImageLists, gNextPicture
std::map<std::string, std::shared_ptr<Picture>> gPictures;
std::map<int, ImageList> gImageLists;
long gNextPicture = 0;

std::string keep(QImage image, bool opaque = false)
{
    auto pic = std::make_shared<Picture>();
    pic->image = std::move(image);
    pic->opaque = opaque;
    // the screen's 96 dots an inch, so that fonts drawn into pictures have the size they have on screen
    pic->image.setDotsPerMeterX(3780);
    pic->image.setDotsPerMeterY(3780);
    std::lock_guard lock(gPictureMutex);
    std::string name = "PICTURE" + std::to_string(++gNextPicture);
    gPictures.emplace(name, std::move(pic));
    return name;
}

std::shared_ptr<Picture> find(const std::string& name)
{
    std::lock_guard lock(gPictureMutex);
    auto it = gPictures.find(name);
    return it == gPictures.end() ? nullptr : it->second;
}

QString nativeFile(const std::string& file)
{
    return QString::fromLocal8Bit(file.c_str());
}

// A file named .png or .bmp is read by the toolkit's own reader of that
// format straight away. Left to find its reader by itself, the image reader
// first loads every image plugin installed to ask each whether it reads the
// file, which costs the first picture of a process tens of milliseconds (and
// libraries it never needs). A file so named that is not of its format is
// read as the image reader finds it.
QByteArray builtInFormat(const QString& file)
{
    for (const char* format : {"png", "bmp"})
        if (file.endsWith(QLatin1Char('.') + QLatin1String(format), Qt::CaseInsensitive))
            return format;
    return {};
}

// The file opened for the toolkit's own reader of the format its name says,
// when there is one (ready); its reader reads nothing else.
struct BuiltInReader {
    QFile file;
    QImageReader reader; // after the file: ended before it
    bool ready = false;
    explicit BuiltInReader(const QString& name) : file(name)
    {
        const QByteArray format = builtInFormat(name);
        if (format.isEmpty() || !file.open(QIODevice::ReadOnly))
            return;
        reader.setDevice(&file);
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(false);
        ready = true;
    }
};

QImage readPictureFile(const QString& file)
{
    {
        BuiltInReader builtIn(file);
        if (builtIn.ready) {
            QImage img = builtIn.reader.read();
            if (!img.isNull())
                return img;
        }
    }
    return QImage(file);
}

// A smooth scaling of a large picture hands its parts to the global thread
// pool, where the GUI thread's own large drawings then queue behind them and
// wait. Off the GUI thread the scaling runs whole on one thread of that pool
// (a pool thread scales alone), so that the others stay free for the GUI.
// The scalings wait in a queue of the kit's own under a standard lock (the
// pool's task carries nothing), so that the hand-over to the pool thread and
// back is seen by ThreadSanitizer, which sees no lock inside Qt.
struct PoolScaling {
    const QImage* image = nullptr;
    int width = 0, height = 0;
    Qt::TransformationMode mode = Qt::SmoothTransformation;
    QImage scaled;
    bool done = false;
};
// Never destroyed: a pool thread may still leave poolScaleOne at exit.
struct PoolScalings {
    std::mutex lock;
    std::condition_variable done;
    std::deque<PoolScaling*> waiting;
};
PoolScalings& poolScalings()
{
    static PoolScalings* queue = new PoolScalings;
    return *queue;
}

void poolScaleOne()
{
    PoolScalings& q = poolScalings();
    PoolScaling* job = nullptr;
    {
        std::lock_guard lock(q.lock);
        if (q.waiting.empty())
            return;
        job = q.waiting.front();
        q.waiting.pop_front();
    }
    QImage scaled = job->image->scaled(job->width, job->height, Qt::IgnoreAspectRatio, job->mode);
    std::lock_guard lock(q.lock);
    job->scaled = std::move(scaled);
    job->done = true;
    q.done.notify_all();
}

QImage scaledPicture(const QImage& img, int w, int h, bool highQuality)
{
    const Qt::TransformationMode mode = highQuality ? Qt::SmoothTransformation : Qt::FastTransformation;
    QThreadPool* pool = QThreadPool::globalInstance();
    if (!highQuality || onGuiThread() || pool->contains(QThread::currentThread()))
        return img.scaled(w, h, Qt::IgnoreAspectRatio, mode);
    PoolScaling job;
    job.image = &img;
    job.width = w;
    job.height = h;
    job.mode = mode;
    PoolScalings& q = poolScalings();
    {
        std::lock_guard lock(q.lock);
        q.waiting.push_back(&job);
    }
    pool->start(poolScaleOne);
    std::unique_lock lock(q.lock);
    q.done.wait(lock, [&] { return job.done; });
    return std::move(job.scaled);
}

} // namespace

bool imageFileSize(const std::string& file, int& width, int& height)
{
    width = height = 0;
    if (file.empty())
        return false;
    const QString name = nativeFile(file);
    QSize s;
    {
        BuiltInReader builtIn(name);
        if (builtIn.ready)
            s = builtIn.reader.size();
    }
    if (!s.isValid()) {
        QImage img = readPictureFile(name);
        if (img.isNull())
            return false;
        s = img.size();
    }
    width = s.width();
    height = s.height();
    return width > 0 && height > 0;
}

namespace {

// A file decoded, and whether it is without transparency (told before its
// pixels are turned into premultiplied ARGB, which has an alpha channel).
struct DecodedFile {
    QImage image;
    bool opaque = false;
};

// Pictures decoded ahead by picturePrefetch, by their file; an empty
// optional while the worker has still to decode it.
struct Prefetched {
    std::mutex lock;
    std::condition_variable decoded;
    std::map<QString, std::optional<DecodedFile>> images;
};

Prefetched& prefetched()
{
    static Prefetched* p = new Prefetched; // never destroyed: a waiting load may still reach it at exit
    return *p;
}

// The decoding workers. Under the kit's run loop they are joined as it ends,
// before the application object and any of Qt's own clean-up; otherwise when
// the process ends. A worker that has ended is joined as the next one starts.
struct PrefetchWorkers {
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> ended;
    };
    std::mutex lock;
    std::vector<Worker> workers;
    void start(std::function<void()> work)
    {
        auto ended = std::make_shared<std::atomic<bool>>(false);
        std::vector<Worker> done;
        {
            std::lock_guard<std::mutex> g(lock);
            const auto running = [](const Worker& w) { return !*w.ended; };
            auto over = std::stable_partition(workers.begin(), workers.end(), running);
            std::move(over, workers.end(), std::back_inserter(done));
            workers.erase(over, workers.end());
            workers.push_back({std::thread([work = std::move(work), ended] {
                                   work();
                                   *ended = true;
                               }),
                               ended});
        }
        for (Worker& w : done)
            w.thread.join();
    }
    void joinAll()
    {
        std::vector<Worker> ending;
        {
            std::lock_guard<std::mutex> g(lock);
            ending.swap(workers);
        }
        for (Worker& w : ending)
            if (w.thread.joinable())
                w.thread.join();
    }
    ~PrefetchWorkers() { joinAll(); }
};

bool gWorkersEndWithRunLoop = false; // GUI thread, set before the first prefetch

PrefetchWorkers& prefetchWorkers()
{
    if (!gWorkersEndWithRunLoop) {
        // Joined at exit: the image readers' own clean-up must come after the
        // workers are joined, so what a decode uses is made here, on this
        // thread, before the joiner, and is ended after it has run.
        static const bool warmed = [] {
            QImageReader::supportedImageFormats();
            QImage one(1, 1, QImage::Format_ARGB32);
            one.fill(0);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            one.save(&buffer, "PNG");
            QImage back;
            back.loadFromData(bytes, "PNG");
            // and joined when the application object ends, if there is one:
            // a worker's scaling goes to the global thread pool, which must
            // not be ending with the process's statics while it runs
            qAddPostRoutine([] { prefetchWorkers().joinAll(); });
            return !back.isNull();
        }();
        (void)warmed;
    }
    static PrefetchWorkers workers;
    return workers;
}

// The decoded image of a prefetched file, taken out of the cache; false when
// the file was not prefetched.
bool takePrefetched(const QString& file, DecodedFile& image)
{
    Prefetched& p = prefetched();
    std::unique_lock<std::mutex> g(p.lock);
    auto it = p.images.find(file);
    if (it == p.images.end())
        return false;
    p.decoded.wait(g, [&] { return it->second.has_value(); });
    image = std::move(*it->second);
    p.images.erase(it);
    return true;
}

} // namespace

namespace detail {
void pictureWorkersEndWithRunLoop() { gWorkersEndWithRunLoop = true; }
void joinPictureWorkers() { prefetchWorkers().joinAll(); }
} // namespace detail

namespace {

// The last pictures read from files, decoded and scaled, by the file (its
// bytes' size and time of change with it, so a file written anew is read
// anew) and the size asked: a window that draws the same skin picture at the
// same size again (each repaint, each page of a pager) shares its pixels
// instead of decoding and scaling the file once more. A picture drawn into
// gets its own copy of the pixels then. A few entries, the oldest out first.
// A picture that no window or picture holds any longer costs its memory only
// for this list: of those, only the newest up to a small size stay (a window
// at rest would otherwise keep every picture it once showed, as the
// launcher's banners in turn). A file decoded at its own size to be scaled
// is among them while anyone holds it, for the other sizes of it loaded
// meanwhile to be scaled from it, and is let go once no one does.
struct LoadedKey {
    QString file;
    qint64 bytes = 0;
    qint64 changed = 0;
    int width = 0, height = 0;
    bool highQuality = true;
    bool operator==(const LoadedKey&) const = default;
};
struct LoadedPicture {
    LoadedKey key;
    QImage image;
    bool opaque = false; // read from a file without transparency
    // a file at its own size kept only for its sizes to be scaled from, not
    // asked for itself: let go as soon as no one holds it
    bool source = false;
};
struct LoadedPictures {
    std::mutex lock;
    std::vector<LoadedPicture> recent; // newest last
};
LoadedPictures& loadedPictures()
{
    static LoadedPictures* p = new LoadedPictures; // never destroyed: pictures may be loaded at exit
    return *p;
}
constexpr size_t kLoadedKept = 8;
constexpr qsizetype kLoadedBytes = 48 << 20;
constexpr qsizetype kLoadedUnheldBytes = 2 << 20;

// The file's size and modification stamp come straight from stat(): a stamp
// read through QFileInfo is turned into local time, which runs the C
// library's time-zone set-up, and pictures are loaded on the GUI thread and on
// painting workers at once.
std::optional<LoadedKey> loadedKey(const QString& file, int width, int height, bool highQuality)
{
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const qint64 stamp = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return LoadedKey{file, qint64(st.st_size), stamp, width, height, highQuality};
}

// (asSource: for a size to be scaled from it, else wanted as itself from now on)
bool recentLoad(const LoadedKey& key, QImage& image, bool& opaque, bool asSource = false)
{
    LoadedPictures& p = loadedPictures();
    std::lock_guard<std::mutex> g(p.lock);
    for (auto it = p.recent.begin(); it != p.recent.end(); ++it)
        if (it->key == key) {
            image = it->image;
            opaque = it->opaque;
            it->source = it->source && asSource;
            std::rotate(it, it + 1, p.recent.end()); // now the newest
            return true;
        }
    return false;
}

// Of the pictures held by the list alone (its copy the only one), only the
// newest up to kLoadedUnheldBytes stay, and no file kept only to be scaled
// from. The list's lock is held.
void trimUnheld(LoadedPictures& p)
{
    qsizetype unheld = 0;
    for (auto it = p.recent.end(); it != p.recent.begin();) {
        --it;
        if (!it->image.isDetached())
            continue;
        if (it->source) {
            it = p.recent.erase(it);
            continue;
        }
        unheld += it->image.sizeInBytes();
        if (unheld > kLoadedUnheldBytes) {
            unheld -= it->image.sizeInBytes();
            it = p.recent.erase(it);
        }
    }
}

void rememberLoad(const LoadedKey& key, const QImage& image, bool opaque, bool source = false)
{
    if (image.sizeInBytes() > kLoadedBytes / 4)
        return;
    LoadedPictures& p = loadedPictures();
    std::lock_guard<std::mutex> g(p.lock);
    // (one made twice, by a thread that did not wait for the other, is kept
    // once: as itself when either wanted it so)
    for (auto it = p.recent.begin(); it != p.recent.end(); ++it)
        if (it->key == key) {
            source = source && it->source;
            p.recent.erase(it);
            break;
        }
    p.recent.push_back({key, image, opaque, source});
    qsizetype total = 0;
    for (const auto& r : p.recent)
        total += r.image.sizeInBytes();
    while (!p.recent.empty() && (p.recent.size() > kLoadedKept || total > kLoadedBytes)) {
        total -= p.recent.front().image.sizeInBytes();
        p.recent.erase(p.recent.begin());
    }
    trimUnheld(p);
}

} // namespace

namespace detail {
void trimLoadedPictures()
{
    LoadedPictures& p = loadedPictures();
    std::lock_guard<std::mutex> g(p.lock);
    trimUnheld(p);
}
} // namespace detail

long long loadedPicturesUnheldBytes()
{
    LoadedPictures& p = loadedPictures();
    std::lock_guard<std::mutex> g(p.lock);
    long long unheld = 0;
    for (const LoadedPicture& r : p.recent)
        if (r.image.isDetached())
            unheld += r.image.sizeInBytes();
    return unheld;
}

namespace {

// Loads under way, by their key: a load of a picture that another thread is
// making (the file's own size, which every size of it is scaled from, or a
// size being made ahead) waits for it and shares its pixels instead of
// making it a second time.
struct LoadsUnderWay {
    std::mutex lock;
    std::condition_variable done;
    std::vector<LoadedKey> keys;
};
LoadsUnderWay& loadsUnderWay()
{
    static LoadsUnderWay* p = new LoadsUnderWay; // never destroyed: pictures may be loaded at exit
    return *p;
}

// True on a thread of the global pool. Such a thread never waits for a load
// under way: the thread making it may be waiting for the pool (its scaling
// is handed there), whose threads could then all be waiting for it.
bool onPoolThread()
{
    return QThreadPool::globalInstance()->contains(QThread::currentThread());
}

// The picture of a key from the recent loads (hit), waiting first while
// another thread makes it; without one, the key is the holder's to make
// (claimed) until it ends, and another load of it waits meanwhile. A claim
// that does not wait (as none does on a thread of the pool) is neither when
// another thread makes the picture: the caller makes it too.
class LoadClaim {
public:
    explicit LoadClaim(const LoadedKey& key, bool wait = !onPoolThread(), bool asSource = false) : key_(key)
    {
        LoadsUnderWay& u = loadsUnderWay();
        std::unique_lock<std::mutex> g(u.lock);
        for (;;) {
            if (recentLoad(key_, image, opaque, asSource)) {
                hit = true;
                return;
            }
            if (std::find(u.keys.begin(), u.keys.end(), key_) == u.keys.end())
                break;
            if (!wait)
                return;
            u.done.wait(g);
        }
        u.keys.push_back(key_);
        claimed = true;
    }
    ~LoadClaim()
    {
        if (!claimed)
            return;
        LoadsUnderWay& u = loadsUnderWay();
        std::lock_guard<std::mutex> g(u.lock);
        u.keys.erase(std::find(u.keys.begin(), u.keys.end(), key_));
        u.done.notify_all();
    }
    LoadClaim(const LoadClaim&) = delete;
    LoadClaim& operator=(const LoadClaim&) = delete;

    bool hit = false;
    bool claimed = false;
    QImage image;
    bool opaque = false;

private:
    LoadedKey key_;
};

// True when the file's own size is among the recent loads: a prefetch of it
// would decode it for nothing.
bool alreadyDecoded(const QString& file)
{
    const std::optional<LoadedKey> ownSize = loadedKey(file, 0, 0, true);
    QImage image;
    bool opaque = false;
    return ownSize && recentLoad(*ownSize, image, opaque, true);
}

// A decoded prefetch of a file that a load found no use for (its size was
// among the recent loads) is let go, so that it is not kept for nothing.
void dropPrefetched(const QString& file)
{
    Prefetched& p = prefetched();
    std::lock_guard<std::mutex> g(p.lock);
    auto it = p.images.find(file);
    if (it != p.images.end() && it->second.has_value())
        p.images.erase(it);
}

// The picture of a file at its own size, in premultiplied ARGB at the
// screen's resolution: decoded once for the sizes it is drawn at meanwhile
// (shared from the recent loads when it is there, remembered there when
// `remember`: as a source to scale from, kept only while someone holds it,
// or as the picture asked for), taken from a prefetch when one decoded it.
// A null image when the file cannot be read.
QImage fileAtOwnSize(const QString& file, const std::optional<LoadedKey>& ownSize, bool remember, bool asSource,
                     bool& opaque)
{
    std::optional<LoadClaim> claim;
    if (ownSize) {
        claim.emplace(*ownSize, !onPoolThread(), asSource);
        if (claim->hit) {
            dropPrefetched(file);
            opaque = claim->opaque;
            return std::move(claim->image);
        }
    }
    DecodedFile decoded;
    if (!takePrefetched(file, decoded)) {
        decoded.image = readPictureFile(file);
        // a file without transparency gives opaque pixels, scaled or not
        decoded.opaque = !decoded.image.hasAlphaChannel();
    }
    QImage img = std::move(decoded.image);
    if (img.isNull())
        return img;
    opaque = decoded.opaque;
    img.convertTo(QImage::Format_ARGB32_Premultiplied);
    // the resolution set here, so that the shared pixels are never copied for it
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    if (ownSize && remember)
        rememberLoad(*ownSize, img, opaque, asSource);
    return img;
}

} // namespace

void picturePrefetch(const std::vector<std::string>& files)
{
    Prefetched& p = prefetched();
    std::vector<QString> names;
    for (const std::string& f : files)
        if (!f.empty() && !alreadyDecoded(nativeFile(f)))
            names.push_back(nativeFile(f));
    std::vector<QString> todo;
    {
        std::lock_guard<std::mutex> g(p.lock);
        for (const QString& name : names)
            if (p.images.emplace(name, std::nullopt).second)
                todo.push_back(name);
    }
    if (todo.empty())
        return;
    prefetchWorkers().start([todo = std::move(todo)] {
        Prefetched& p = prefetched();
        for (const QString& name : todo) {
            DecodedFile decoded{readPictureFile(name)};
            decoded.opaque = !decoded.image.hasAlphaChannel();
            if (!decoded.image.isNull())
                decoded.image.convertTo(QImage::Format_ARGB32_Premultiplied); // in place where the depth allows
            std::lock_guard<std::mutex> g(p.lock);
            p.images[name] = std::move(decoded);
            p.decoded.notify_all();
        }
    });
}

namespace {

// The keys of a file at its own size and at a size (the file's own width or
// height where the size's is 0); none for a file that is not there.
struct LoadKeys {
    std::optional<LoadedKey> ownSize, sized;
    LoadKeys(const QString& file, int width, int height, bool highQuality)
    {
        if (file.isEmpty() || !(ownSize = loadedKey(file, 0, 0, true)))
            return;
        sized = *ownSize;
        sized->width = std::max(width, 0);
        sized->height = std::max(height, 0);
        // (the file's own size is the same picture however it is scaled)
        sized->highQuality = highQuality || (sized->width == 0 && sized->height == 0);
    }
    bool scaled() const { return sized && !(*sized == *ownSize); }
};

// The picture of a file at a size as pictureLoad makes it, once the load's
// key is claimed; a null image for an unreadable file of no size.
QImage makeLoad(const QString& file, const LoadKeys& keys, int width, int height, bool highQuality, bool remember,
                bool& opaque)
{
    opaque = false;
    QImage img = file.isEmpty() ? QImage() : fileAtOwnSize(file, keys.ownSize, remember, keys.scaled(), opaque);
    if (img.isNull()) {
        if (width <= 0 || height <= 0)
            return {};
        QImage blank(width, height, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::white);
        opaque = false;
        return blank;
    }
    const int w = width > 0 ? width : img.width();
    const int h = height > 0 ? height : img.height();
    if (w != img.width() || h != img.height()) {
        img = scaledPicture(img, w, h, highQuality);
        // the kept picture's resolution set here, so that the shared pixels are never copied for it
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        if (keys.sized && remember)
            rememberLoad(*keys.sized, img, opaque);
    } else if (keys.scaled() && remember) {
        // asked for at the file's own size after all: the picture kept as itself
        QImage same;
        bool sameOpaque = false;
        recentLoad(*keys.ownSize, same, sameOpaque);
    }
    return img;
}

} // namespace

std::string pictureLoad(const std::string& file, int width, int height, bool highQuality, bool remember)
{
    const QString name = nativeFile(file);
    const LoadKeys keys(name, width, height, highQuality);
    std::optional<LoadClaim> claim;
    if (keys.scaled()) {
        claim.emplace(*keys.sized);
        if (claim->hit) {
            dropPrefetched(name);
            return keep(std::move(claim->image), claim->opaque);
        }
    }
    bool opaque = false;
    QImage img = makeLoad(name, keys, width, height, highQuality, remember, opaque);
    return img.isNull() ? std::string() : keep(std::move(img), opaque);
}

void picturePrepare(const std::vector<PictureAtSize>& pictures)
{
    for (const PictureAtSize& p : pictures) {
        if (p.file.empty() || p.width <= 0 || p.height <= 0)
            continue;
        const QString name = nativeFile(p.file);
        const LoadKeys keys(name, p.width, p.height, true);
        if (!keys.scaled())
            continue;
        // claimed here, so that a load of it from now on waits for the worker
        auto claim = std::make_shared<LoadClaim>(*keys.sized, false);
        if (!claim->claimed)
            continue; // there already, or being made (asked twice)
        prefetchWorkers().start([claim, name, keys, p]() mutable {
            bool opaque = false;
            makeLoad(name, keys, p.width, p.height, true, true, opaque);
            claim.reset();
        });
    }
}

std::string pictureFromBytes(const std::string& bytes)
{
    QImage img;
    if (!img.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())))
        return {};
    return keep(img.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

std::string pictureCreate(int width, int height, std::uint32_t** pixels)
{
    if (pixels)
        *pixels = nullptr;
    if (width < 1 || height < 1)
        return {};
    QImage img(width, height, QImage::Format_RGB32);
    if (img.isNull())
        return {};
    img.fill(0xFF000000u);
    std::string name = keep(std::move(img));
    if (pixels)
        *pixels = picturePixels(name);
    return name;
}

std::uint32_t* picturePixels(const std::string& name)
{
    auto pic = find(name);
    if (!pic || pic->image.format() != QImage::Format_RGB32)
        return nullptr;
    return reinterpret_cast<std::uint32_t*>(pic->image.bits());
}

void pictureFree(const std::string& name)
{
    std::lock_guard lock(gPictureMutex);
    gPictures.erase(name);
}

void picturesMemoryRelease() { malloc_trim(0); }

bool pictureExists(const std::string& name)
{
    return find(name) != nullptr;
}

bool pictureSize(const std::string& name, int& width, int& height)
{
    width = height = 0;
    auto pic = find(name);
    if (!pic)
        return false;
    width = pic->image.width();
    height = pic->image.height();
    return true;
}

bool pictureDraw(const std::string& name, const std::function<void(Surface&)>& draw)
{
    auto pic = find(name);
    if (!pic)
        return false;
    std::lock_guard lock(pic->drawing);
    pic->opaque = false;
    QPainter painter(&pic->image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    detail::PainterSurface surface(painter, pic->image.width(), pic->image.height(), &pic->image);
    draw(surface);
    return true;
}

Colour picturePixel(const std::string& name, int x, int y)
{
    auto pic = find(name);
    if (!pic || !pic->image.valid(x, y))
        return 0;
    return detail::fromQColour(pic->image.pixelColor(x, y));
}

bool pictureSave(const std::string& name, const std::string& file)
{
    auto pic = find(name);
    return pic && pic->image.save(nativeFile(file));
}

int pictureCount()
{
    std::lock_guard lock(gPictureMutex);
    return static_cast<int>(gPictures.size());
}

void imageListCreate(int number, int width, int height)
{
    std::lock_guard lock(gPictureMutex);
    ImageList& list = gImageLists[number];
    list.width = width > 0 ? width : 16;
    list.height = height > 0 ? height : 16;
    list.images.clear();
}

void imageListFree(int number)
{
    std::lock_guard lock(gPictureMutex);
    gImageLists.erase(number);
}

int imageListAdd(int number, const std::string& picture, long transparent)
{
    auto pic = find(picture);
    if (!pic)
        return -1;
    QImage img = pic->image;
    if (transparent >= 0)
        img = detail::keyedImage(img, transparent);
    std::lock_guard lock(gPictureMutex);
    auto it = gImageLists.find(number);
    if (it == gImageLists.end())
        return -1;
    ImageList& list = it->second;
    if (img.width() != list.width || img.height() != list.height)
        img = img.scaled(list.width, list.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    list.images.push_back(img.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return static_cast<int>(list.images.size()) - 1;
}

int imageListCount(int number)
{
    std::lock_guard lock(gPictureMutex);
    auto it = gImageLists.find(number);
    return it == gImageLists.end() ? 0 : static_cast<int>(it->second.images.size());
}

std::string imageListPicture(int number, int index)
{
    std::optional<QImage> img = detail::imageListImage(number, index);
    if (!img || img->isNull())
        return {};
    return keep(img->convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

namespace detail {

std::optional<QImage> pictureImage(const std::string& name, bool* opaque)
{
    auto pic = find(name);
    if (!pic)
        return std::nullopt;
    // a shared copy: a drawer that paints into the picture later detaches it
    // from this one, so the caller's image never changes under it
    std::lock_guard lock(pic->drawing);
    if (opaque)
        *opaque = pic->opaque;
    return pic->image;
}

QImage keyedImage(const QImage& image, long key)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    if (out.isNull())
        return out;
    QRgb k;
    if (key < 0)
        k = out.pixel(0, 0) & 0x00FFFFFFu;
    else
        k = qRgb(redOf(static_cast<Colour>(key)), greenOf(static_cast<Colour>(key)), blueOf(static_cast<Colour>(key))) &
            0x00FFFFFFu;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == k)
                line[x] = 0;
    }
    return out;
}

std::optional<QImage> imageListImage(int number, int index)
{
    std::lock_guard lock(gPictureMutex);
    auto it = gImageLists.find(number);
    if (it == gImageLists.end() || index < 0 || index >= static_cast<int>(it->second.images.size()))
        return std::nullopt;
    return it->second.images[static_cast<size_t>(index)];
}

} // namespace detail
} // namespace kit
