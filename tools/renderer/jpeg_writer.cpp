#include "writers.h"

#include <turbojpeg.h>

#include <stdexcept>

Bytes encodeJpeg(const GreyImage &image, int quality)
{
    Bytes rgb;
    rgb.reserve(image.pixels.size() * 3);
    // Greys go in as colour, so that the file has the three components the catalogue asks for.
    for (uint8_t g : image.pixels)
        rgb.insert(rgb.end(), {g, g, g});

    tjhandle handle = tjInitCompress();
    if (!handle)
        throw std::runtime_error("cannot start the JPEG encoder");
    unsigned char *data = nullptr;
    unsigned long size = 0;
    const int failed = tjCompress2(handle, rgb.data(), image.width, 0, image.height, TJPF_RGB, &data, &size,
                                   TJSAMP_444, quality, TJFLAG_ACCURATEDCT);
    Bytes out;
    if (!failed)
        out.assign(data, data + size);
    tjFree(data);
    tjDestroy(handle);
    if (failed)
        throw std::runtime_error("JPEG encoding failed");
    return out;
}
