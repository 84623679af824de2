#pragma once
// The trade negotiator's painted parts: the value meter and the panels of the
// player, draft-pick and units slots.
//
// The meter's geometry (pixels; the surface is width x height):
//   - the bar spans the columns kMeterMargin .. width - kMeterMargin - 1 and the
//     rows kMeterBarTop .. kMeterBarBottom - 1, with a 1-pixel edge; its inner
//     part is the columns kMeterMargin + 1 .. width - kMeterMargin - 2;
//   - half = inner width / 2, the centre column = kMeterMargin + 1 + half;
//   - the centre band covers centre - band .. centre + band, band = 5% of half
//     (rounded to the nearest pixel), at least 6 pixels;
//   - the needle is the three columns around centre + net x half / 100 (net =
//     get - give kept within -100 .. 100, the product divided towards zero),
//     over the rows kMeterNeedleTop .. kMeterNeedleBottom - 1.
// Drawn for heights of about 120 pixels or more.
#include <string>

#include "kit/draw.h"

constexpr int kMeterMargin = 10;
constexpr int kMeterBarTop = 50;
constexpr int kMeterBarBottom = 70;
constexpr int kMeterNeedleTop = 45;
constexpr int kMeterNeedleBottom = 75;
constexpr kit::Colour kMeterNeedleColour = kit::rgb(255, 208, 40);

// The look the painters are drawn in: the program's skin, passed in by the
// caller (tradeLookOfSkin) rather than read by each painter.
enum class TradeLook { Modern, Classic };
// The look of the skin in use (gClassicSkin).
TradeLook tradeLookOfSkin();

// The meter's verdict on the deal for us: "No assets assessed", "Balanced offer",
// "Favorable to us", "Strong value for us", "We give more", "We are overpaying".
std::string tradeMeterVerdict(int give, int get);

// The value meter: "TRADE VALUE", "We Give" and "We Get" with their values,
// the bar with its centre band and needle, the verdict, "Net: " + net and the
// balance text (tradeBalanceText) at the bottom.
void tradeValueMeterDraw(kit::Surface& s, int width, int height, int give, int get, const std::string& balanceText,
                         TradeLook look);

// The slot panels on a surface (width x height), framed in the skin's colours.
// Player: the photo of the key's player number (field 2 of the ";"-separated
// key) when it is positive, the name (the slot text up to ";", else up to ",")
// and a position badge (the text after ";", "?" when there is none); an empty
// slot text shows "Drag Player Here".
void drawTradePlayerPanel(kit::Surface& s, int width, int height, const std::string& slotText,
                          const std::string& slotKey, TradeLook look);
// Pick: "Drag Draft Pick Here" when empty, else "Draft Pick", the pick's text
// and a round badge "R1" .. "R4" from "1ST" .. "4TH" in the text (any case).
void drawTradePickPanel(kit::Surface& s, int width, int height, const std::string& slotText, TradeLook look);
// Units: "$ " + units + " Units", or "Enter Financial Units" when empty.
void drawTradeUnitsPanel(kit::Surface& s, int width, int height, const std::string& unitsText, TradeLook look);

// The same panels painted on a window's canvas, in the look of the skin in use.
void tradePlayerPanelDraw(const std::string& form, int canvas, int width, int height, const std::string& slotText,
                          const std::string& slotKey);
void tradePickPanelDraw(const std::string& form, int canvas, int width, int height, const std::string& slotText);
void tradeUnitsPanelDraw(const std::string& form, int canvas, int width, int height, const std::string& unitsText);
