#pragma once
// Adds the community windows (chat FORM19, attachment viewer FORM20, private
// message FORM1M) to the window dispatch table; start-up calls it once.
void registerCommunityWindows();
