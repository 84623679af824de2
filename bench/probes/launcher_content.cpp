// The floor of the launch benchmark: a process that draws only what the
// launcher shows, with none of the program's work around it. One window of
// the launcher's size paints it all itself: the launcher's nine pictures,
// decoded on two threads started as soon as the application object stands,
// as the program does, so that their decoding overlaps the making of the
// window; its texts in the launcher's faces and sizes where the launcher has
// them (the labels, the account button, the league selector, the two
// multi-line boxes); and the frames of the selector, the button, the boxes
// and the status bar as the style draws them. It makes no control of its own
// for any of them (no text document, list model or child window to set up),
// reads no data, opens no connection and draws no panel. That is the least a
// launch that shows the launcher does: whatever reads the data around them,
// the faces' font engines, the text layout, the style's frames and the
// pictures cost what they cost in the toolkit. It starts as the program
// starts, with the program's ways of making that cost overlap or shrink: the
// program's memory settings (large images from the process's own memory),
// and the font configuration loaded on a helper while the application object
// is made, the same helper then reading the font database and starting the
// painter's pool threads.
//   launcher_content W H
#include <array>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QThreadPool>
#include <QWidget>

#include "first_paint.h"

namespace {

// The launcher's pictures as the program draws them when the data folder has
// none of its own: the files, and where they lie in the window.
struct Picture {
    const char* file;
    int x, y;
};
constexpr std::array<Picture, 7> kButtons{{{"button_begin.png", 24, 256},
                                           {"button_join.png", 24, 320},
                                           {"button_restore.png", 24, 384},
                                           {"button_design.png", 24, 448},
                                           {"button_uninstall.png", 24, 512},
                                           {"button_products.png", 24, 576},
                                           {"button_exit.png", 24, 644}}};
constexpr std::array<Picture, 2> kLarge{{{"welcome-2027.png", 293, 93}, {"hlx_header_black.png", 0, 0}}};

// The program's own pictures folder, found from this program's place in the
// build tree as the launcher finds it.
std::filesystem::path picturesFolder()
{
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    for (int up = 0; up < 6 && !dir.empty(); ++up) {
        if (std::filesystem::is_directory(dir / "assets/launcher", ec))
            return dir / "assets/launcher";
        dir = dir.parent_path();
    }
    return {};
}

template <size_t N> void decode(const std::filesystem::path& folder, const std::array<Picture, N>& pictures,
                                std::array<QImage, N>& out)
{
    for (size_t i = 0; i < N; ++i) {
        out[i] = QImage(QString::fromStdString((folder / pictures[i].file).string()));
        out[i].convertTo(QImage::Format_ARGB32_Premultiplied);
    }
}

QFont face(const char* family, int points, bool bold)
{
    QFont f(family);
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

// The launcher's window, painted whole by itself.
class LauncherContent : public QWidget {
public:
    LauncherContent(const std::array<QImage, kButtons.size()>& buttons, const std::array<QImage, kLarge.size()>& large)
        : buttons_(buttons), large_(large)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QStyle* const s = style();
        // the pictures under the texts, as the launcher's drawn panels are
        for (size_t i = 0; i < kLarge.size(); ++i)
            p.drawImage(kLarge[i].x, kLarge[i].y, large_[i]);
        for (size_t i = 0; i < kButtons.size(); ++i)
            p.drawImage(kButtons[i].x, kButtons[i].y, buttons_[i]);
        const auto label = [&](const char* caption, const QFont& font, int x, int y, int w, int h) {
            p.setFont(font);
            p.drawText(QRect(x, y, w, h), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(caption));
        };
        label("LEAGUE MANAGEMENT", georgia_, 24, 110, 224, 28);
        label("LEAGUE SELECTOR", heading_, 24, 150, 224, 20);
        label("Dozidevo Portal", heading_, 24, 229, 224, 20);
        label(". . .", small_, 736, 50, 488, 20);
        label("Promotional Information", heading_, 293, 518, 926, 22);
        label("LEAGUE WIRE", heading_, 306, 560, 432, 20);
        label("TODAY IN HLX", heading_, 764, 560, 432, 20);
        // the league selector
        QStyleOptionComboBox combo;
        combo.initFrom(this);
        combo.rect = QRect(24, 174, 224, 28);
        combo.currentText = QStringLiteral("Item1");
        combo.editable = false;
        p.setFont(text_);
        s->drawComplexControl(QStyle::CC_ComboBox, &combo, &p, this);
        s->drawControl(QStyle::CE_ComboBoxLabel, &combo, &p, this);
        // the account button
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = QRect(1112, 12, 112, 28);
        button.text = QStringLiteral("Account");
        p.setFont(heading_);
        s->drawControl(QStyle::CE_PushButton, &button, &p, this);
        // the two multi-line boxes: a sunken frame on the base colour, the
        // text from the document's margin
        const auto box = [&](const char* content, QRect r) {
            p.fillRect(r, palette().base());
            QStyleOptionFrame frame;
            frame.initFrom(this);
            frame.rect = r;
            frame.frameShape = QFrame::StyledPanel;
            frame.state |= QStyle::State_Sunken;
            frame.lineWidth = 1;
            s->drawControl(QStyle::CE_ShapedFrame, &frame, &p, this);
            p.setFont(text_);
            p.drawText(r.adjusted(5, 5, -5, -5), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                       QString::fromLatin1(content));
        };
        box("League Wire Narrative for selected league", QRect(306, 584, 436, 112));
        box("Welcome to HLX!", QRect(764, 584, 440, 112));
        // the status bar
        QStyleOption bar;
        bar.initFrom(this);
        bar.rect = QRect(0, 716, 1248, 20);
        s->drawPrimitive(QStyle::PE_PanelStatusBar, &bar, &p, this);
    }

private:
    const std::array<QImage, kButtons.size()>& buttons_;
    const std::array<QImage, kLarge.size()>& large_;
    // the launcher's four faces: its headings, texts, management heading and
    // small texts
    const QFont heading_ = face("Segoe UI Semibold", 10, true);
    const QFont text_ = face("Verdana", 9, false);
    const QFont georgia_ = face("Georgia", 11, true);
    const QFont small_ = face("Verdana", 8, false);
};

} // namespace

int main(int argc, char** argv)
{
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    mallopt(M_ARENA_MAX, 2);
    std::promise<void> appMade;
    std::thread preparing([made = appMade.get_future()]() mutable {
        FcInit();
        made.get();
        QFontDatabase::families();
        QThreadPool* pool = QThreadPool::globalInstance();
        for (int i = 0; i < pool->maxThreadCount(); ++i)
            pool->start([] {});
    });
    QApplication app(argc, argv);
    appMade.set_value();
    // the image readers are made ready by the application object: the
    // pictures are decoded once it stands, as in the program
    const std::filesystem::path folder = picturesFolder();
    std::array<QImage, kButtons.size()> buttons;
    std::array<QImage, kLarge.size()> large;
    std::thread buttonsDecoding([&] { decode(folder, kButtons, buttons); });
    std::thread largeDecoding([&] { decode(folder, kLarge, large); });
    const int width = argc > 2 ? std::atoi(argv[1]) : 1248;
    const int height = argc > 2 ? std::atoi(argv[2]) : 736;
    probe::FirstPaint watch([] { return true; });
    app.installEventFilter(&watch);
    LauncherContent window(buttons, large);
    window.resize(width, height);
    buttonsDecoding.join();
    largeDecoding.join();
    window.show();
    const int rc = app.exec();
    preparing.join(); // as the program's helper, it ends before the application object
    return rc;
}
