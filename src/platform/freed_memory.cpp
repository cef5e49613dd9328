#include "platform/freed_memory.h"

#include <QtGui/private/qfont_p.h>

#include <malloc.h>

void returnFreedMemory()
{
    // Qt drops a face only once its font cache holds megabytes, and has no public call for
    // it; a parsed Type 1 face alone takes as much as the file. Text still shown loads its
    // faces again when next drawn, as after a change to the font database.
    QFontCache::instance()->clear();
    malloc_trim(0);
}
