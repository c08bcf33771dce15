#include "Pemo2020.h"

#include "AboutFacts.h"
#include "Runtime.h"

std::shared_ptr<const QImage> Pemo2020()
{
    // Touched only on the user-interface thread.
    static std::shared_ptr<const QImage> cache;
    if (!cache)
        cache = RuntimeGetPictureFromResourceManager(AboutFacts::PictureFileName);
    return cache;
}
