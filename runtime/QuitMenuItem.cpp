/*
 * Choosing the quit item calls Quit with code 0.
 */
#include "QuitMenuItem.h"

#include "Runtime.h"

void QuitMenuItem::ClassAction()
{
    Quit(0);
}
