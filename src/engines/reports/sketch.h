#pragma once
// A drawing as a list of shapes on a fixed logical surface, for the report
// canvases: the rules that place cells, links, points and scales produce a
// sketch, the window paints it scaled onto its canvas. Corners are given as
// the drawing names them, both included ("0,0 to 825,475" covers 826 x 476
// units). Colours are the program's colour numbers (the palette's and the
// kit's standard ones); fonts are kit font numbers.
#include <string>
#include <vector>

enum class SketchKind { Fill, Outline, Line, Text, Disc };
enum class SketchAlign { Left, Centre, Right };

struct SketchShape {
    SketchKind kind = SketchKind::Fill;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colour = 0;
    int pen = 1;   // outlines and lines
    int font = 0;  // texts
    SketchAlign align = SketchAlign::Left;
    std::string text;
};

struct Sketch {
    int width = 0, height = 0; // the logical surface
    std::vector<SketchShape> shapes;

    void fill(int x1, int y1, int x2, int y2, int colour) { add(SketchKind::Fill, x1, y1, x2, y2, colour); }
    // A filled rectangle edged in the pen colour.
    void box(int x1, int y1, int x2, int y2, int pen, int fillColour)
    {
        fill(x1, y1, x2, y2, fillColour);
        outline(x1, y1, x2, y2, pen);
    }
    void outline(int x1, int y1, int x2, int y2, int colour, int pen = 1)
    {
        add(SketchKind::Outline, x1, y1, x2, y2, colour, pen);
    }
    void line(int x1, int y1, int x2, int y2, int colour, int pen = 1)
    {
        add(SketchKind::Line, x1, y1, x2, y2, colour, pen);
    }
    void text(int x1, int y1, int x2, int y2, const std::string& t, int colour, int font, SketchAlign align)
    {
        add(SketchKind::Text, x1, y1, x2, y2, colour, 1, font, align, t);
    }
    void disc(int x1, int y1, int x2, int y2, int colour) { add(SketchKind::Disc, x1, y1, x2, y2, colour); }

    // The shapes of one kind, and the texts as they read (for tests and checks).
    std::vector<const SketchShape*> all(SketchKind kind) const
    {
        std::vector<const SketchShape*> out;
        for (const SketchShape& s : shapes)
            if (s.kind == kind)
                out.push_back(&s);
        return out;
    }
    const SketchShape* findText(const std::string& t) const
    {
        for (const SketchShape& s : shapes)
            if (s.kind == SketchKind::Text && s.text == t)
                return &s;
        return nullptr;
    }

private:
    void add(SketchKind kind, int x1, int y1, int x2, int y2, int colour, int pen = 1, int font = 0,
             SketchAlign align = SketchAlign::Left, const std::string& text = std::string())
    {
        SketchShape s;
        s.kind = kind;
        s.x1 = x1;
        s.y1 = y1;
        s.x2 = x2;
        s.y2 = y2;
        s.colour = colour;
        s.pen = pen;
        s.font = font;
        s.align = align;
        s.text = text;
        shapes.push_back(std::move(s));
    }
};
