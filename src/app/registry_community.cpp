#include "app/registry_community.h"

#include "frame/dispatch.h"
#include "windows/community/chat_support.h"
#include "windows/community/private_message_controls.h"
#include "windows/community/image_viewer_controls.h"

void registerCommunityWindows()
{
    registerWindow("FORM19", FORM19_Design, FORM19_Events, FORM19_Display);
    registerWindow(imageViewerWindow());
    registerWindow(privateMessageWindow());
}
