#include "app/registry_community.h"

#include "frame/dispatch.h"
#include "windows/community/chat_support_controls.h"
#include "windows/community/private_message_controls.h"
#include "windows/community/image_viewer_controls.h"

void registerCommunityWindows()
{
    registerWindow(chatSupportWindow());
    registerWindow(imageViewerWindow());
    registerWindow(privateMessageWindow());
}
