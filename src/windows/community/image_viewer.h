#pragma once
// The attachment viewer FORM20 ("Image Viewer"): shows the file of the chat
// attachment item gChatAttachment. The file is downloaded from its `chat` row
// into a private folder of this process (mode 0700) under a name the program
// makes itself, never under the name another owner gave it. A document is
// handed to the desktop's opener only when its last extension is ".pdf",
// ".docx" or ".csv" and its bytes are not a program; a picture (".jpg",
// ".jpeg", ".png", ".bmp", ".gif" whose bytes are that kind of picture) is
// shown in a window fitted to it; anything else is neither opened nor kept.
// The owner closes the viewer by its close box or with Esc.
#include <string>

void FORM20_Display(const std::string& parent);

enum class AttachmentKind { Refused, Document, Picture };
// The kind that a file name asks for, from its last extension alone.
AttachmentKind attachmentKindOfName(const std::string& filename);
// The kind of a downloaded file: the name's kind when the bytes agree with
// it (a picture's signature; a document that is not a program), else Refused.
AttachmentKind attachmentKindOfFile(const std::string& filename, const std::string& nativeFile);

// The natural size in pixels of a PNG, JPEG, BMP or GIF file; 0 by 0 when it
// cannot be read.
void attachmentPictureSize(const std::string& nativeFile, int& width, int& height);

// The window size in kit units for a picture of w by h kit units inside the
// viewing box: 110 across (a picture under 110 by 34 keeps its own size),
// then shrunk in proportion until it fits the box.
void imageViewerFitSize(double w, double h, double boxW, double boxH, double& width, double& height);

// The private folder of downloaded attachments (made on first use, removed
// with what is left in it when the program ends), and the local copy of the
// item shown last ("" when none).
std::string chatAttachmentFolder();
// Removes the attachments folder now (the program's quick exit, which skips
// the end of its statics); a later use makes a new one.
void chatAttachmentFolderRemove();
extern std::string gChatAttachmentFile;
// Deletes the local copy of the item shown last (failures ignored).
void imageViewerDiscardDownload();

// The viewing box (kit units): the largest form size.
extern double gImageViewerBoxW;
extern double gImageViewerBoxH;
