// The floor of the launch benchmark: a process that draws only what the
// launcher shows, with none of the program's work around it. Its window
// holds the launcher's texts in the launcher's faces and sizes (the labels,
// the account button, the league selector, the two multi-line boxes and the
// status bar, where the launcher has them) and its nine pictures, decoded on
// two threads started as soon as the application object stands, as the
// program does, so that their decoding overlaps the making of the window. It
// reads no data, opens no connection and draws no panel. That is the least a
// launch that shows the launcher does: whatever reads the data around them,
// the faces' font engines, the text layout and the pictures cost what they
// cost in the toolkit.
//   launcher_content W H
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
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
    QWidget window;
    window.resize(width, height);

    // the launcher's four faces: its headings, texts, management heading and
    // small texts
    const QFont heading = face("Segoe UI Semibold", 10, true);
    const QFont text = face("Verdana", 9, false);
    const QFont georgia = face("Georgia", 11, true);
    const QFont small = face("Verdana", 8, false);
    auto label = [&](const char* caption, const QFont& font, int x, int y, int w, int h) {
        auto* l = new QLabel(caption, &window);
        l->setFont(font);
        l->setGeometry(x, y, w, h);
    };
    label("LEAGUE MANAGEMENT", georgia, 24, 110, 224, 28);
    label("LEAGUE SELECTOR", heading, 24, 150, 224, 20);
    auto* selector = new QComboBox(&window);
    selector->addItem("Item1");
    selector->setFont(text);
    selector->setGeometry(24, 174, 224, 28);
    label("Dozidevo Portal", heading, 24, 229, 224, 20);
    auto* account = new QPushButton("Account", &window);
    account->setFont(heading);
    account->setGeometry(1112, 12, 112, 28);
    label(". . .", small, 736, 50, 488, 20);
    label("Promotional Information", heading, 293, 518, 926, 22);
    label("LEAGUE WIRE", heading, 306, 560, 432, 20);
    label("TODAY IN HLX", heading, 764, 560, 432, 20);
    auto* wire = new QPlainTextEdit("League Wire Narrative for selected league", &window);
    wire->setFont(text);
    wire->setReadOnly(true);
    wire->setGeometry(306, 584, 436, 112);
    auto* today = new QPlainTextEdit("Welcome to HLX!", &window);
    today->setFont(text);
    today->setGeometry(764, 584, 440, 112);
    auto* status = new QStatusBar(&window);
    status->setGeometry(0, 716, 1248, 20);

    buttonsDecoding.join();
    largeDecoding.join();
    auto picture = [&](const QImage& image, const Picture& at) {
        auto* l = new QLabel(&window);
        l->setPixmap(QPixmap::fromImage(image));
        l->setGeometry(at.x, at.y, image.width(), image.height());
        l->lower(); // under the texts, as the launcher's drawn panels are
    };
    for (size_t i = 0; i < kButtons.size(); ++i)
        picture(buttons[i], kButtons[i]);
    for (size_t i = 0; i < kLarge.size(); ++i)
        picture(large[i], kLarge[i]);
    window.show();
    return app.exec();
}
