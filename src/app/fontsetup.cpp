// The program's display faces and list-view fonts.
#include "app/fontsetup.h"

#include <filesystem>
#include <vector>

#include "frame/auditlog.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "kit/fonts.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/textvalue.h"

const ProgramFont kProgramFonts[6] = {
    {"Allstar Regular", "All Star Resort.ttf", "All Star Regular (TrueType)", "DejaVuSerifCondensed-Bold.ttf",
     "DejaVuSerif-Bold.ttf|LiberationSerif-Bold.ttf|DejaVuSans-Bold.ttf"},
    {"Varsity Regular", "varsity_regular.ttf", "Varsity Regular (TrueType)", "LiberationSerif-Bold.ttf",
     "DejaVuSerif-Bold.ttf|DejaVuSans-Bold.ttf"},
    {"SUPER CHARGERS", "Super Chargers.ttf", "Super Chargers (TrueType)", "DejaVuSans-BoldOblique.ttf",
     "LiberationSans-BoldItalic.ttf|DejaVuSans-Bold.ttf|LiberationSans-Bold.ttf"},
    {"Impossible - 500", "IMPOS50.ttf", "Impossible - 500 (TrueType)", "DejaVuSansCondensed-Bold.ttf",
     "DejaVuSans-Bold.ttf|LiberationSans-Bold.ttf"},
    {"The Score Normal", "SCORES2.ttf", "The-Score (TrueType)", "DejaVuSansMono-Bold.ttf",
     "LiberationMono-Bold.ttf|DejaVuSans-Bold.ttf"},
    {"ESP_Italic", "esp_ital.ttf", "ESP_Italic (TrueType)", "LiberationSans-BoldItalic.ttf",
     "DejaVuSans-BoldOblique.ttf|LiberationSans-Bold.ttf|DejaVuSans-Bold.ttf"},
};

namespace {

bool isFile(const std::filesystem::path& p)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

bool faceInstalled(const std::vector<std::string>& faces, const std::string& face)
{
    for (const std::string& f : faces)
        if (f.compare(0, face.size(), face) == 0)
            return true;
    return false;
}

// Makes the file's font known (a system font is known already) and names
// its family after the face; false when the font database refuses the file.
bool installAs(const std::string& face, const std::string& file)
{
    if (file.empty() || !isFile(file))
        return false;
    // one of the system's fonts is in the font database already: the face
    // only needs its name (reading the file in again would add nothing)
    std::vector<std::string> families = systemFontFamilies(file);
    if (families.empty())
        families = addApplicationFontFile(file);
    if (families.empty())
        return false;
    if (families.front() != face)
        addFontFaceAlias(face, families.front());
    return true;
}

// Any family of the font database that is not one of the six faces: the last
// resort for a face none of whose free fonts is installed.
std::string anyInstalledFamily()
{
    for (const std::string& f : installedFontFaces()) {
        bool programFace = false;
        for (const ProgramFont& row : kProgramFonts)
            programFace = programFace || f == row.face;
        if (!programFace && !f.empty())
            return f;
    }
    return {};
}

} // namespace

std::string programFontInstall(const ProgramFont& row) { return programFontInstall(row, installedFontFaces()); }

std::string programFontInstall(const ProgramFont& row, const std::vector<std::string>& faces)
{
    if (faceInstalled(faces, row.face))
        return {};
    const std::string own = nativePath(nb_data_loc + "dat\\" + row.file).string();
    if (installAs(row.face, own))
        return own;
    const std::string standIn = freeFontFile(row.freeFile);
    if (installAs(row.face, standIn))
        return standIn;
    // the stand-in is missing: the nearest free font there is
    std::string nearer = row.nearFiles ? row.nearFiles : "";
    std::string used;
    for (size_t start = 0; used.empty() && start <= nearer.size();) {
        size_t bar = nearer.find('|', start);
        if (bar == std::string::npos)
            bar = nearer.size();
        const std::string name = nearer.substr(start, bar - start);
        const std::string file = name.empty() ? std::string() : freeFontFile(name.c_str());
        if (installAs(row.face, file))
            used = file;
        start = bar + 1;
    }
    if (used.empty()) {
        used = anyInstalledFamily();
        if (used.empty())
            return {};
        addFontFaceAlias(row.face, used);
    }
    auditNote("Font " + std::string(row.face) + ": " + row.freeFile + " is not installed; drawn with " + used);
    return used;
}

std::string freeFontFile(const char* fileName)
{
    std::vector<std::filesystem::path> folders;
    if (!nb_prog_loc.empty())
        folders.push_back(nativePath(nb_prog_loc + "fonts\\"));
    for (const char* f : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation2",
                          "/usr/share/fonts/truetype/liberation", "/usr/share/fonts/truetype/crosextra"})
        folders.emplace_back(f);
    for (const auto& folder : folders) {
        std::filesystem::path p = folder / fileName;
        if (isFile(p))
            return p.string();
    }
    return {};
}

std::string installedFontFaceText() { return fontFaceText(installedFontFaces()); }

std::string fontFaceText(const std::vector<std::string>& faces)
{
    std::string text;
    for (const std::string& f : faces)
        text += f + "|";
    return text;
}

int programFontsInstall(const std::string& fontCheck)
{
    if (fontCheck.find("Impossible - 500") != std::string::npos)
        return 0;
    // one listing for the six: every font added makes the font database read
    // itself again at its next listing
    return programFontsInstall(fontCheck, installedFontFaces());
}

int programFontsInstall(const std::string& fontCheck, const std::vector<std::string>& faces)
{
    if (fontCheck.find("Impossible - 500") != std::string::npos)
        return 0;
    int installed = 0;
    for (const ProgramFont& row : kProgramFonts)
        if (!programFontInstall(row, faces).empty())
            ++installed;
    // a face that cannot be installed at all is drawn with the font database's nearest match
    return installed;
}

void listFontsDefine(const std::string& lvFont)
{
    const std::string value = lvFont.find(',') == std::string::npos ? "Arial,10,L+V,0" : lvFont;
    size_t comma = value.find(',');
    const std::string face = value.substr(0, comma);
    size_t next = value.find(',', comma + 1);
    const std::string sizeText = value.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
    const double s = static_cast<double>(wholeNumber(sizeText));
    kit::defineFont(15, face, s, "L");
    kit::defineFont(16, face, s + 1, "L");
    kit::defineFont(17, face, s + 1.25, "L");
    gListFont = 15;
    gListFontSet = 1;
}
