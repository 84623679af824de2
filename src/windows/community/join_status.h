#pragma once
// The join status window FORM36A ("Status of Join League Request"): its timer
// reads the request row back by its token every 7 seconds and shows the
// host's progress; a completed request is handed to the join window.
#include <string>

void FORM36A_Display(const std::string& parent);
void FORM36A_Design();
void FORM36A_Events(int& cid, int& cmsg, int& cval, int& cancel);
void Form36A_Load(int& cid, int& cmsg, int& cval, int& cancel);
// Timer 3 of the window: 86 starts it (7 seconds), 0 stops it, 7 runs one poll.
void Form36A_JoinPoll(const std::string& form, int timer, int event);
