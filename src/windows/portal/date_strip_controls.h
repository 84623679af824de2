#pragma once
// Every control of the date page FORM12: seven day cards, left to right,
// each a date header over the day's sim events.
enum class Form12 : int {
    Events0 = 100,
    Events1 = 105,
    Events2 = 110,
    Events3 = 115,
    Events4 = 120,
    Date0 = 125,
    Events5 = 130,
    Date1 = 135,
    Events6 = 140,
    Date2 = 145,
    Date3 = 150,
    Date4 = 155,
    Date5 = 160,
    Date6 = 165,
};
