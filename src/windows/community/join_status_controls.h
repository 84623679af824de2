#pragma once
// The controls of the join status window FORM36A, named once.
enum class Form36A : int {
    PollTimer = 3,          // the status poll's timer
    LastMessageCaption = 100,
    StatusCaption = 105,
    Note = 110,
    Status = 115,           // the status word
    LastMessage = 120,
    Dots = 125,             // progress dots
    LeaguePicture = 130,
    SettingUp = 135,        // "Setting up ..."
};
