"""The reference score server of the game's online boards, as a WSGI application."""
