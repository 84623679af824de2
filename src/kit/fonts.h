#pragma once
// Kit fonts and colours by number.
//
// Fonts: a face, a size in points and the kit's property letters: "B" bold,
// "I" italic, "U" underlined, "F" fixed pitch; "V" and "L" (and "L+V") ask
// for the normal look and change nothing here. A face the system lacks is
// replaced by the font database's nearest match. Font 0 is the kit's base font.
//
// A font made for one painting or one measuring is a ScratchFont: it has a
// number of its own, out of the numbers the program gives its fonts, so
// making, changing and freeing it leaves every window's fonts as they were.
//
// Colours: numbers 0 to 15 are the kit's standard colours (0 black, 1 blue,
// 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8 dark grey,
// 9 light blue, 10 light green, 11 light cyan, 12 light red, 13 light magenta,
// 14 yellow, 15 white); the program defines the others. An undefined number
// reads as black. Colours are exchanged as red, green and blue, or as the
// program's colour value 0x00BBGGRR.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kit {

void defineFont(int number, const std::string& face, double points, const std::string& properties = "");
void freeFont(int number);
bool fontDefined(int number);
std::string fontFace(int number); // the face asked for
double fontPoints(int number);

// The numbered fonts as they are defined now (scratch fonts aside: each is its
// owner's for as long as it lives), and that table put back in their place: a
// number defined since is freed, one changed or freed takes its definition
// again. What one opening of a window leaves for the next, as a test starts
// from the fonts the test before it found.
struct FontDefinition {
    std::string face;
    double points = 10;
    std::string properties;
    bool operator==(const FontDefinition&) const = default;
};
std::map<int, FontDefinition> definedFonts();
void restoreFonts(const std::map<int, FontDefinition>& fonts);

// The size of a text drawn in the font, in pixels (one line).
void textSize(const std::string& text, int font, int& width, int& height);
// The width of the widest of the texts drawn in the font, in pixels (one
// line each; 0 for none): the width textSize gives the widest, the font
// made once for them all and each text told apart measured once.
int widestText(const std::vector<std::string>& texts, int font);

// A font of its own number for as long as it lives, freed when it goes. Made
// without a face it is undefined (text in it is drawn in the application's
// font) until define() gives it one; define() again changes it (a text
// stepped down in size until it fits).
class ScratchFont {
public:
    ScratchFont();
    ScratchFont(const std::string& face, double points, const std::string& properties = "");
    ~ScratchFont();
    ScratchFont(const ScratchFont&) = delete;
    ScratchFont& operator=(const ScratchFont&) = delete;

    void define(const std::string& face, double points, const std::string& properties = "");
    int number() const { return number_; }

private:
    int number_;
};

void defineColor(int number, int red, int green, int blue);
void freeColor(int number);
bool colorDefined(int number);
// The colour as 0x00BBGGRR.
std::uint32_t colorValue(int number);

// The system colours the program names by their Windows index: 4 menu,
// 5 window, 15 button face, 24 tooltip background (others read as grey).
void defineSystemColor(int number, int systemIndex);

} // namespace kit
