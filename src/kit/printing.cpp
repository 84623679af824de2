// Printing over Qt Print Support: dialogs (with their scripted mode), pages
// drawn through the kit's surface, pictures, canvases and forms.
#include "kit/printing.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <deque>
#include <mutex>
#include <optional>

#include "kit/detail/core.h"
#include "kit/detail/scripted.h"
#include "kit/detail/surface.h"
#include "kit/kitlog.h"
#include "kit/msgbox.h"

namespace kit {
namespace detail {
std::optional<QImage> canvasImage(const std::string& form, int id); // canvas.cpp
} // namespace detail

namespace {

constexpr int kPageDpi = 96; // page pixels per inch: the screen's

struct DialogAnswer {
    PrintSetup setup;
    bool cancel = false;
};

std::mutex gPrintMutex; // guards the lists below
std::deque<DialogAnswer> gPrintAnswers;
std::deque<DialogAnswer> gSetupAnswers;
std::vector<test::RecordedPrintDialog> gDialogRecord;
std::vector<test::RecordedPrint> gPrintRecord;

QPageSize::PageSizeId pageId(Paper p)
{
    switch (p) {
    case Paper::A4:
        return QPageSize::A4;
    case Paper::Legal:
        return QPageSize::Legal;
    default:
        return QPageSize::Letter;
    }
}

Paper paperOf(const QPageSize& s)
{
    switch (s.id()) {
    case QPageSize::A4:
        return Paper::A4;
    case QPageSize::Legal:
        return Paper::Legal;
    default:
        return Paper::Letter;
    }
}

// The printer set up as the setup asks (fitWidth x fitHeight pixels for Paper::Fit).
void configure(QPrinter& printer, const PrintSetup& setup, int fitWidth, int fitHeight)
{
    printer.setResolution(kPageDpi);
    printer.setDocName(detail::toQt(setup.title));
    printer.setCreator(QStringLiteral("Halcyra Sim Dozidevo"));
    if (!setup.pdfFile.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromLocal8Bit(setup.pdfFile.c_str()));
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        if (!setup.printer.empty())
            printer.setPrinterName(detail::toQt(setup.printer));
    }
    printer.setCopyCount(std::max(1, setup.copies));
    if (setup.paper == Paper::Fit) {
        QPageSize size(QSizeF(std::max(1, fitWidth) / double(kPageDpi), std::max(1, fitHeight) / double(kPageDpi)),
                       QPageSize::Inch, QString(), QPageSize::ExactMatch);
        printer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Inch));
        printer.setFullPage(true);
    } else {
        const double m = std::max(0.0, setup.marginInches);
        printer.setPageLayout(QPageLayout(QPageSize(pageId(setup.paper)),
                                          setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                          QMarginsF(m, m, m, m), QPageLayout::Inch));
    }
}

void readBack(const QPrinter& printer, PrintSetup& setup)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        setup.pdfFile = printer.outputFileName().toLocal8Bit().toStdString();
    } else {
        setup.pdfFile.clear();
        setup.printer = detail::fromQt(printer.printerName());
    }
    const QPageLayout layout = printer.pageLayout();
    setup.paper = paperOf(layout.pageSize());
    setup.landscape = layout.orientation() == QPageLayout::Landscape;
    setup.marginInches = layout.margins(QPageLayout::Inch).left();
    setup.copies = printer.copyCount();
}

// A scripted dialog: the next answer, recorded. nullopt when not scripted.
std::optional<bool> scripted(std::deque<DialogAnswer>& answers, bool pageSetup, const std::string& ownerForm,
                             PrintSetup& setup)
{
    if (!test::scriptedBoxes())
        return std::nullopt;
    std::lock_guard lock(gPrintMutex);
    const DialogAnswer a = detail::nextScripted(answers, {setup, true});
    gDialogRecord.push_back({ownerForm, pageSetup, setup, a.cancel});
    if (a.cancel)
        return false;
    setup = a.setup;
    return true;
}

// Prints one image on a page: own size, scaled down to fit, centred across at the top.
bool printImage(const PrintSetup& setup, const QImage& image)
{
    if (image.isNull())
        return false;
    const int w = image.width(), h = image.height();
    return printPages(setup, 1, [&](Surface& s, int) {
               auto& p = static_cast<detail::PainterSurface&>(s).painter();
               double scale = std::min({1.0, s.width() / double(w), s.height() / double(h)});
               const int dw = std::max(1, int(w * scale + 0.5)), dh = std::max(1, int(h * scale + 0.5));
               p.setRenderHint(QPainter::SmoothPixmapTransform, scale < 1.0);
               p.setRenderHint(QPainter::LosslessImageRendering); // the picture as it is, not a JPEG of it
               p.drawImage(QRect((s.width() - dw) / 2, 0, dw, dh), image);
           }) == 1;
}

thread_local int gFitWidth = 0, gFitHeight = 0; // the size of the next fitted page

} // namespace

std::vector<std::string> printerNames()
{
    std::vector<std::string> out;
    for (const QString& n : QPrinterInfo::availablePrinterNames())
        out.push_back(detail::fromQt(n));
    return out;
}

std::string defaultPrinter() { return detail::fromQt(QPrinterInfo::defaultPrinterName()); }

namespace {

// The print or page setup dialog over the setup, scripted or shown; true
// when accepted, with the setup read back.
template <class Dialog>
bool setupDialog(std::deque<DialogAnswer>& answers, bool pageSetup, const std::string& ownerForm, PrintSetup& setup)
{
    if (auto r = scripted(answers, pageSetup, ownerForm, setup))
        return *r;
    return detail::readOnGui<bool>([&] {
        QPrinter printer;
        configure(printer, setup, 0, 0);
        Dialog dialog(&printer, detail::ownerWindow(ownerForm));
        if (dialog.exec() != QDialog::Accepted)
            return false;
        readBack(printer, setup);
        return true;
    });
}

} // namespace

bool printDialog(const std::string& ownerForm, PrintSetup& setup)
{
    return setupDialog<QPrintDialog>(gPrintAnswers, false, ownerForm, setup);
}

bool pageSetupDialog(const std::string& ownerForm, PrintSetup& setup)
{
    return setupDialog<QPageSetupDialog>(gSetupAnswers, true, ownerForm, setup);
}

void pageSize(const PrintSetup& setup, int& width, int& height, int fitWidth, int fitHeight)
{
    if (setup.paper == Paper::Fit) {
        width = std::max(1, fitWidth);
        height = std::max(1, fitHeight);
        return;
    }
    const double m = std::max(0.0, setup.marginInches);
    QPageLayout layout(QPageSize(pageId(setup.paper)), setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(m, m, m, m), QPageLayout::Inch);
    const QRect r = layout.paintRectPixels(kPageDpi);
    width = r.width();
    height = r.height();
}

int printPages(const PrintSetup& setup, int pages, const std::function<void(Surface&, int page)>& draw,
               const std::function<bool(int page)>& more)
{
    if (pages < 1)
        return 0;
    QPrinter printer(QPrinter::ScreenResolution);
    configure(printer, setup, gFitWidth, gFitHeight);
    const std::string where = setup.pdfFile.empty() ? "printer \"" + setup.printer + "\"" : "file \"" + setup.pdfFile + "\"";
    if (setup.pdfFile.empty() && !printer.isValid()) {
        kitLog("print: no printer " + (setup.printer.empty() ? std::string("is set up") : "named " + where));
        return 0;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        kitLog("print: cannot open the " + where);
        return 0;
    }
    int width = 0, height = 0;
    pageSize(setup, width, height, gFitWidth, gFitHeight);
    int printed = 0;
    for (int page = 1; page <= pages; ++page) {
        if (page > 1 && ((more && !more(page)) || !printer.newPage()))
            break;
        painter.save();
        detail::PainterSurface surface(painter, width, height);
        draw(surface, page);
        painter.restore();
        ++printed;
    }
    if (!painter.end()) {
        kitLog("print: the " + where + " was not completed");
        return 0;
    }
    std::lock_guard lock(gPrintMutex);
    gPrintRecord.push_back({setup.printer, setup.pdfFile, printed});
    return printed;
}

bool printPicture(const PrintSetup& setup, const std::string& picture)
{
    std::optional<QImage> img = detail::pictureImage(picture);
    if (!img)
        return false;
    gFitWidth = img->width();
    gFitHeight = img->height();
    const bool ok = printImage(setup, *img);
    gFitWidth = gFitHeight = 0;
    return ok;
}

bool printCanvas(const PrintSetup& setup, const std::string& form, int id)
{
    std::optional<QImage> img = detail::readOnGui<std::optional<QImage>>([&] { return detail::canvasImage(form, id); });
    if (!img)
        return false;
    gFitWidth = img->width();
    gFitHeight = img->height();
    const bool ok = printImage(setup, *img);
    gFitWidth = gFitHeight = 0;
    return ok;
}

bool printForm(const PrintSetup& setup, const std::string& form)
{
    QImage img = detail::readOnGui<QImage>([&] {
        detail::Form* f = detail::findForm(form);
        return f && !f->closing && f->window ? f->window->grab().toImage() : QImage();
    });
    if (img.isNull())
        return false;
    gFitWidth = img.width();
    gFitHeight = img.height();
    const bool ok = printImage(setup, img);
    gFitWidth = gFitHeight = 0;
    return ok;
}

namespace test {

void scriptPrintDialog(const PrintSetup& answer, bool cancel)
{
    detail::queueScripted(gPrintMutex, gPrintAnswers, {answer, cancel});
}

void scriptPageSetupDialog(const PrintSetup& answer, bool cancel)
{
    detail::queueScripted(gPrintMutex, gSetupAnswers, {answer, cancel});
}

std::vector<RecordedPrintDialog> takeRecordedPrintDialogs() { return detail::takeRecorded(gPrintMutex, gDialogRecord); }

std::vector<RecordedPrint> takeRecordedPrints() { return detail::takeRecorded(gPrintMutex, gPrintRecord); }

} // namespace test
} // namespace kit
