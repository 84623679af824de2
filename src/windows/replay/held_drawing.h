#pragma once
// A drawing that an opening asks for several times over while it is held:
// held, each ask is only noted; the release ends the hold and says whether
// the drawing was asked meanwhile, for the caller to draw it once.
class HeldDrawing {
public:
    void hold() { held_ = true; }
    // True when the drawing is to be done now; false when it is only noted.
    bool drawNow()
    {
        if (held_)
            asked_ = true;
        return !held_;
    }
    bool release()
    {
        const bool asked = held_ && asked_;
        held_ = asked_ = false;
        return asked;
    }

private:
    bool held_ = false, asked_ = false;
};
