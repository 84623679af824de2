#include "app/registry_community.h"

#include "frame/dispatch.h"
#include "windows/community/chat_support.h"
#include "windows/community/private_message_controls.h"
#include "windows/community/image_viewer.h"

void registerCommunityWindows()
{
    registerWindow("FORM19", FORM19_Design, FORM19_Events, FORM19_Display);
    registerWindow("FORM20", FORM20_Design, FORM20_Events, FORM20_Display);
    registerWindow(privateMessageWindow());
}
