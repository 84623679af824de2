// Canvases painted on a worker and shown on the GUI thread when they arrive.
#include "ui/canvas_paintings.h"

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/pictures.h"
#include "kit/threads.h"
#include "server/serverjob.h"

namespace {

// The number of the latest painting asked of each canvas: counted on the GUI
// thread, read by the worker to pass over a painting already overtaken.
using Latest = std::shared_ptr<std::atomic<unsigned>>;
std::map<std::pair<std::string, int>, Latest> gLatestPainting;

struct Asked {
    CanvasPainting painting;
    Latest latest;
    unsigned number = 0;
    bool current() const { return latest->load() == number; }
};

void showPainting(const Asked& a, const std::string& picture)
{
    const CanvasPainting& p = a.painting;
    int w = 0, h = 0;
    if (a.current() && kit::controlExists(p.form, p.canvas) &&
        kit::canvasSize(p.form, p.canvas, w, h) && w == p.width && h == p.height &&
        !kit::canvasShowPicture(p.form, p.canvas, picture))
        kit::canvasDraw(p.form, p.canvas, [&](kit::Surface& s) { s.picture(picture, 0, 0, w, h); });
}

using Batch = std::vector<Asked>;

// The batches waiting for the worker, painted one after the other by one
// worker at a time (painters share scratch fonts).
std::mutex gQueueLock;
std::deque<std::shared_ptr<Batch>> gQueue;
bool gPainterOn = false; // a worker is draining the queue

void paintBatch(const std::shared_ptr<Batch>& batch)
{
    for (size_t i = 0; i < batch->size(); ++i) {
        const Asked& a = (*batch)[i];
        // a painting overtaken by a later one of its canvas is not painted
        const std::string picture =
            a.current() ? kit::pictureCreate(a.painting.width, a.painting.height) : std::string();
        if (!picture.empty())
            kit::pictureDraw(picture, a.painting.paint);
        const bool last = i + 1 == batch->size();
        kit::runOnGui([batch, i, picture, last] {
            if (!picture.empty()) {
                showPainting((*batch)[i], picture);
                kit::pictureFree(picture);
            }
            if (last)
                kit::answerArrived();
        });
    }
}

void paintQueued()
{
    for (;;) {
        std::shared_ptr<Batch> batch;
        {
            std::lock_guard lock(gQueueLock);
            if (gQueue.empty()) {
                gPainterOn = false;
                return;
            }
            batch = std::move(gQueue.front());
            gQueue.pop_front();
        }
        paintBatch(batch);
    }
}

} // namespace

void paintCanvasesOnWorker(std::vector<CanvasPainting> paintings)
{
    auto batch = std::make_shared<Batch>();
    for (CanvasPainting& p : paintings) {
        if (p.width < 1 || p.height < 1 || !p.paint)
            continue;
        Latest& latest = gLatestPainting[{p.form, p.canvas}];
        if (!latest)
            latest = std::make_shared<std::atomic<unsigned>>(0);
        const unsigned number = ++*latest;
        batch->push_back({std::move(p), latest, number});
    }
    if (batch->empty())
        return;
    kit::answerAwaited();
    {
        std::lock_guard lock(gQueueLock);
        gQueue.push_back(std::move(batch));
        if (gPainterOn)
            return; // the worker now painting takes it next
        gPainterOn = true;
    }
    startServerJob(paintQueued);
}

void forgetCanvasPaintings(const std::string& form)
{
    for (auto& [key, latest] : gLatestPainting)
        if (key.first == form && latest)
            ++*latest;
}
