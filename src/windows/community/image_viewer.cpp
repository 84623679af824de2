// The attachment viewer FORM20 ("Image Viewer"): the attachment's download,
// its kind and the window fitted to a picture.
#include "windows/community/image_viewer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "frame/dispatch.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/pictures.h"
#include "kit/timers.h"
#include "kit/units.h"
#include "platform/strings.h"
#include "server/chat.h"
#include "windows/community/chat_support.h"
#include "windows/community/image_viewer_controls.h"
#include "ui/places.h"
#include "ui/serverreply.h"


namespace fs = std::filesystem;

std::string gChatAttachmentFile;
double gImageViewerBoxW = 260;
double gImageViewerBoxH = 72;

namespace image_viewer_cpp {
namespace {

constexpr int kCloseSelf = 1; // posted to control 0: the viewer unloads itself


// The last extension of a name, lower case, without its dot ("" for none).
std::string lastExtension(const std::string& name)
{
    const size_t slash = name.find_last_of("/\\");
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    const size_t dot = base.find_last_of('.');
    if (dot == std::string::npos || dot == 0)
        return "";
    return lowerAscii(base.substr(dot + 1));
}

std::string headOf(const std::string& file, size_t n)
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
    return bytes;
}

bool startsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

std::atomic<int> gDownloadNumber{0};

unsigned be16(const std::string& b, size_t at)
{
    return (static_cast<unsigned char>(b[at]) << 8) | static_cast<unsigned char>(b[at + 1]);
}
unsigned le16(const std::string& b, size_t at)
{
    return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}
unsigned long be32(const std::string& b, size_t at) { return (static_cast<unsigned long>(be16(b, at)) << 16) | be16(b, at + 2); }
long le32(const std::string& b, size_t at)
{
    return static_cast<long>(static_cast<int32_t>(le16(b, at) | (static_cast<uint32_t>(le16(b, at + 2)) << 16)));
}

// The downloaded picture stretched over the whole canvas.
void drawPicture()
{
    if (gChatAttachmentFile.empty())
        return;
    const std::string picture = kit::pictureLoad(gChatAttachmentFile);
    if (picture.empty())
        return;
    int w = 0, h = 0;
    kImageViewer.call(kit::canvasSize, ImageViewerControl::Canvas, w, h);
    kImageViewer.call(
        kit::canvasDraw, ImageViewerControl::Canvas, [picture, w, h](kit::Surface& s) { s.picture(picture, 0, 0, w, h); },
        "imageViewerDraw");
    kit::pictureFree(picture);
}

// A line of text in the middle of the canvas (while the download runs, or
// when it failed).
void canvasNote(const std::string& text)
{
    int w = 0, h = 0;
    kImageViewer.call(kit::canvasSize, ImageViewerControl::Canvas, w, h);
    kImageViewer.call(
        kit::canvasDraw, ImageViewerControl::Canvas,
        [text, w, h](kit::Surface& s) {
            s.fill(0, 0, w, h, kit::rgb(255, 255, 255));
            kit::TextBox box;
            box.align = kit::Align::Centre;
            s.text(0, 0, w, h, text, kit::rgb(0, 0, 0), 0, box);
        },
        "imageViewerNote");
}

// What came of the download: a document handed on, a picture drawn, anything
// else thrown away.
void showDownloaded(const std::string& name, const std::string& local, bool got)
{
    if (!got) {
        std::error_code ec;
        fs::remove(local, ec);
        canvasNote("The attachment could not be loaded from the server.");
        return;
    }
    ::chmod(local.c_str(), 0600);
    gChatAttachmentFile = local;
    switch (attachmentKindOfFile(name, local)) {
    case AttachmentKind::Document:
        // the desktop's opener, no shell: the path is its one argument
        openLinkOrSay(kImageViewer.name(), "Attachment", local);
        kit::post(kImageViewer.name(), 0, kit::EvPosted, kCloseSelf);
        break;
    case AttachmentKind::Picture: {
        int pw = 0, ph = 0;
        attachmentPictureSize(local, pw, ph);
        if (pw > 0 && ph > 0) {
            double w = 0, h = 0;
            imageViewerFitSize(kit::pixelsToColumns(pw), kit::pixelsToRows(ph), gImageViewerBoxW, gImageViewerBoxH, w,
                               h);
            // fitted to the picture, smaller than it opened: the canvas follows
            // the window, down to a small one
            kit::formSetMinMax(kImageViewer.name(), std::min(w, 16.0), std::min(h, 6.0), 999, 999);
            formCentreOver(kImageViewer.name(), kit::formParent(kImageViewer.name()), w, h);
            kImageViewer.place(ImageViewerControl::Canvas, 0.125, 0, w - 0.25, h);
        }
        drawPicture();
        break;
    }
    case AttachmentKind::Refused:
        imageViewerDiscardDownload();
        break;
    }
}

// The chosen attachment downloaded on a server job, then shown.
void showFile()
{
    long long rowId = 0;
    std::string name;
    if (!chatAttachmentItemParse(gChatAttachment, rowId, name))
        return;
    const AttachmentKind asked = attachmentKindOfName(name);
    if (asked == AttachmentKind::Refused)
        return; // neither downloaded nor opened
    imageViewerDiscardDownload();
    const std::string folder = chatAttachmentFolder();
    if (folder.empty())
        return;
    const std::string local =
        folder + "/att" + std::to_string(rowId) + "_" + std::to_string(++gDownloadNumber) + "." + lastExtension(name);
    canvasNote("Loading " + name + " ...");
    askServer(
        kImageViewer.name(), [rowId, local] { return chatFetchAttachment(rowId, local); },
        [name, local](bool got) { showDownloaded(name, local, got); });
}

void design();
void events(int& cid, int& cmsg, int& cval, int& cancel);
void load(int& cid, int& cmsg, int& cval);

void design()
{
    kImageViewer.create(ImageViewerControl::Canvas, kit::ControlKind::Canvas, "", 0.125, 0, 110, 34.0625);
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    switch (static_cast<ImageViewerControl>(cid)) {
    case ImageViewerControl::Canvas:
        // the picture holds the keyboard: Esc closes the viewer, as the close box does
        if (cmsg == kit::EvKeyDown && cval == kit::KeyEscape) {
            cancel = 1;
            kit::post(kImageViewer.name(), 0, kit::EvPosted, kCloseSelf);
        }
        break;
    default:
        load(cid, cmsg, cval);
        break;
    }
}

void load(int& cid, int& cmsg, int& cval)
{
    if (cid != 0)
        return;
    switch (cmsg) {
    case kit::EvShown:
        kImageViewer.call(kit::setFocus, ImageViewerControl::Canvas);
        showFile();
        break;
    case kit::EvSize:
        // the canvas follows the window; the picture is drawn over it again
        kImageViewer.place(ImageViewerControl::Canvas, 0.125, 0, kit::formPlaceOf(kImageViewer.name()).width - 0.25,
                           kit::formPlaceOf(kImageViewer.name()).height);
        drawPicture();
        break;
    case kit::EvCloseRequest:
        break; // the owner leaves the viewer by its close box (or Esc) whenever he likes
    case kit::EvPosted:
        if (cval == kCloseSelf)
            kit::formClose(kImageViewer.name());
        break;
    default:
        break;
    }
}

} // namespace
} // namespace image_viewer_cpp

AttachmentKind attachmentKindOfName(const std::string& filename)
{
    using namespace image_viewer_cpp;
    const std::string ext = lastExtension(filename);
    if (ext == "pdf" || ext == "docx" || ext == "csv")
        return AttachmentKind::Document;
    if (ext == "jpg" || ext == "jpeg" || ext == "png" || ext == "bmp" || ext == "gif")
        return AttachmentKind::Picture;
    return AttachmentKind::Refused;
}

AttachmentKind attachmentKindOfFile(const std::string& filename, const std::string& nativeFile)
{
    using namespace image_viewer_cpp;
    const AttachmentKind kind = attachmentKindOfName(filename);
    const std::string head = headOf(nativeFile, 16);
    if (kind == AttachmentKind::Document) {
        // programs and scripts are never handed on, whatever their name
        for (const char* program : {"MZ", "\x7f" "ELF", "#!"})
            if (startsWith(head, program))
                return AttachmentKind::Refused;
        return head.empty() ? AttachmentKind::Refused : kind;
    }
    if (kind == AttachmentKind::Picture) {
        const std::string ext = lastExtension(filename);
        const bool ok = ((ext == "jpg" || ext == "jpeg") && startsWith(head, "\xFF\xD8\xFF")) ||
                        (ext == "png" && startsWith(head, "\x89PNG\r\n\x1a\n")) ||
                        (ext == "bmp" && startsWith(head, "BM")) ||
                        (ext == "gif" && (startsWith(head, "GIF87a") || startsWith(head, "GIF89a")));
        return ok ? kind : AttachmentKind::Refused;
    }
    return AttachmentKind::Refused;
}

void attachmentPictureSize(const std::string& nativeFile, int& width, int& height)
{
    using namespace image_viewer_cpp;
    width = height = 0;
    std::ifstream in(nativeFile, std::ios::binary);
    if (!in)
        return;
    std::string b(26, '\0');
    in.read(b.data(), 26);
    b.resize(static_cast<size_t>(in.gcount()));
    if (b.size() >= 24 && startsWith(b, "\x89PNG\r\n\x1a\n") && b.compare(12, 4, "IHDR") == 0) {
        width = static_cast<int>(be32(b, 16));
        height = static_cast<int>(be32(b, 20));
    } else if (b.size() >= 10 && (startsWith(b, "GIF87a") || startsWith(b, "GIF89a"))) {
        width = static_cast<int>(le16(b, 6));
        height = static_cast<int>(le16(b, 8));
    } else if (b.size() >= 26 && startsWith(b, "BM")) {
        width = static_cast<int>(std::labs(le32(b, 18)));
        height = static_cast<int>(std::labs(le32(b, 22)));
    } else if (b.size() >= 3 && startsWith(b, "\xFF\xD8\xFF")) {
        // walk the segments to the first start-of-frame marker
        in.clear();
        in.seekg(2);
        for (int guard = 0; guard < 1000; ++guard) {
            int c = in.get();
            while (c != EOF && c != 0xFF)
                c = in.get();
            while (c == 0xFF)
                c = in.get();
            if (c == EOF)
                break;
            const int marker = c;
            std::string len(2, '\0');
            if (!in.read(len.data(), 2))
                break;
            const unsigned n = be16(len, 0);
            if (n < 2)
                break;
            if ((marker >= 0xC0 && marker <= 0xCF) && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
                std::string sof(5, '\0');
                if (!in.read(sof.data(), 5))
                    break;
                height = static_cast<int>(be16(sof, 1));
                width = static_cast<int>(be16(sof, 3));
                break;
            }
            in.seekg(n - 2, std::ios::cur);
        }
    }
    if (width <= 0 || height <= 0 || width > 100000 || height > 100000)
        width = height = 0;
}

void imageViewerFitSize(double w, double h, double boxW, double boxH, double& width, double& height)
{
    width = 110;
    height = w > 0 ? 110 * h / w : 0;
    if (w < 110 && h < 34) {
        width = w;
        height = h;
    }
    // shrunk with both sides in the same proportion, so the picture keeps its shape
    double scale = 1;
    if (width > boxW && width > 0)
        scale = boxW / width;
    if (height * scale > boxH && height > 0)
        scale = boxH / height;
    width *= scale;
    height *= scale;
}

namespace image_viewer_cpp {
namespace {

// The attachments folder goes with what is left in it when the program ends:
// at the end of its statics, or before a quick exit that skips them.
struct ChatAttachmentFolder {
    std::mutex lock;
    std::string path;
    void remove()
    {
        std::lock_guard<std::mutex> g(lock);
        std::error_code ec;
        if (!path.empty())
            fs::remove_all(path, ec);
        path.clear();
    }
    ~ChatAttachmentFolder() { remove(); }
};

ChatAttachmentFolder& chatFolder()
{
    static ChatAttachmentFolder folder;
    return folder;
}

} // namespace
} // namespace image_viewer_cpp

std::string chatAttachmentFolder()
{
    using namespace image_viewer_cpp;
    ChatAttachmentFolder& folder = chatFolder();
    std::lock_guard<std::mutex> g(folder.lock);
    std::error_code ec;
    if (!folder.path.empty() && fs::is_directory(folder.path, ec))
        return folder.path;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/hlx-chat-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        return "";
    ::chmod(pattern.c_str(), 0700);
    folder.path = pattern;
    return folder.path;
}

void chatAttachmentFolderRemove()
{
    using namespace image_viewer_cpp;
    chatFolder().remove();
}

void imageViewerDiscardDownload()
{
    if (gChatAttachmentFile.empty())
        return;
    std::error_code ec;
    fs::remove(gChatAttachmentFile, ec);
    gChatAttachmentFile.clear();
}

void FORM20_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    const FormPlace at = centredOver(parent, 110, 34);
    kit::formCreate(kImageViewer.name(), "Image Viewer", at.x, at.y, 110, 34, "^_BCMRVZ", parent);
}

WindowRoute imageViewerWindow()
{
    using namespace image_viewer_cpp;
    return {kImageViewer.name(), design, events, FORM20_Display};
}
