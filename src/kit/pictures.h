#pragma once
// Kit pictures: images known by a name (text). A routine that makes a picture
// hands its name to the caller, who frees it with pictureFree; an empty name
// means that there is no picture. Pictures are read from PNG, JPG and BMP
// files (or from bytes) through the window system's image readers. Any
// thread may make, draw into and free pictures: the table has its own lock.
//
// 32-bit pictures (pictureCreate) have a pixel buffer the program may write:
// one 32-bit word a pixel, rows top to bottom, red in bits 16-23, green in
// bits 8-15, blue in bits 0-7 (the top byte is ignored).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kit/draw.h"

namespace kit {

// The natural size of a picture file; false (0 x 0) when it cannot be read.
bool imageFileSize(const std::string& file, int& width, int& height);

// A new picture holding the file drawn at width x height (the file's own
// width or height where the argument is 0 or less), smooth scaling when
// highQuality is set. A file that cannot be read gives a blank (white)
// picture of the requested size, or "" when no size can be known. The
// picture is remembered among the recent loads, for a later load of the same
// file at the same size to share its pixels, and so is the file at its own
// size that it was scaled from, while anyone holds that (other sizes of the
// file loaded meanwhile, as picturePrepare's workers load them, are scaled
// from the same decoding; it is not kept for itself); a load of a picture
// that another thread is making waits for it and shares it; a picture shown
// once and let go (a banner of a rotation) is loaded with `remember` false,
// so that the list does not keep it once no one else holds it.
std::string pictureLoad(const std::string& file, int width = 0, int height = 0, bool highQuality = true,
                        bool remember = true);

// Starts reading and decoding picture files on a worker thread while the
// caller goes on: a later pictureLoad of one of them takes its decoded image
// (waiting for it if it is still being decoded) instead of reading the file.
// Each file is taken once; files already waiting are not read twice, nor
// files whose own size is among the recent loads.
void picturePrefetch(const std::vector<std::string>& files);
// A picture file at a size, for picturePrepare.
struct PictureAtSize {
    std::string file;
    int width = 0, height = 0;
};
// Starts making pictures of files at the sizes given (as pictureLoad makes
// them, smooth scaling and remembered), each on a worker thread of its own
// while the caller goes on: a later pictureLoad of one of them at its size
// takes the picture made (waiting for it while it is still being made)
// instead of making it again.
void picturePrepare(const std::vector<PictureAtSize>& pictures);
// A picture from the bytes of a PNG, JPG or BMP file; "" when unreadable.
std::string pictureFromBytes(const std::string& bytes);
// A new 32-bit picture, every pixel black; pixels (when given) receives the
// buffer, valid until the picture is freed. "" for a size below 1.
std::string pictureCreate(int width, int height, std::uint32_t** pixels = nullptr);
// The pixel buffer of a 32-bit picture (nullptr for other pictures).
std::uint32_t* picturePixels(const std::string& name);

void pictureFree(const std::string& name);
bool pictureExists(const std::string& name);
bool pictureSize(const std::string& name, int& width, int& height);
// Draws into the picture (on the calling thread). False for an unknown picture.
bool pictureDraw(const std::string& name, const std::function<void(Surface&)>& draw);
// The colour of one pixel (0 outside or for an unknown picture).
Colour picturePixel(const std::string& name, int x, int y);
// Saves as PNG (or JPG/BMP by the file's extension).
bool pictureSave(const std::string& name, const std::string& file);
// The number of pictures alive (for tests of who frees what).
int pictureCount();
// The bytes of the recently loaded pictures that no window or picture holds
// any longer, kept only to be shared by a later load of the same file (for
// tests of what a window at rest keeps).
long long loadedPicturesUnheldBytes();
// Gives the free memory of the process's heaps back to the system: what the
// decoding and scaling of pictures let go (their files at full size, the
// pictures they replaced) stays in the heap of the thread that made it, and a
// window at rest that turns pictures (the launcher's banners) would keep the
// most it ever needed at once. For a thread once its picture work is done
// (a pass over every heap: not after each picture).
void picturesMemoryRelease();

// Image lists: numbered lists of equal-sized images that list views show in
// their cells. Adding a picture copies it, scaled to the list's size, with
// one colour made transparent (transparent < 0: none).
void imageListCreate(int number, int width, int height);
void imageListFree(int number);
// The index of the added image, or -1.
int imageListAdd(int number, const std::string& picture, long transparent = -1);
int imageListCount(int number);
// A copy of one image of the list (transparent where the list made it so) as
// a new picture the caller frees; "" for none.
std::string imageListPicture(int number, int index);

} // namespace kit
