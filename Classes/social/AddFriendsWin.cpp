// The older add-friends window.
#include "social/AddFriendsWin.h"

AddFriendsWin* AddFriendsWin::create() { return engine::createAutoreleased<AddFriendsWin>(); }
