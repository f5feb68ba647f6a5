# Interface toolkit core: the root object and settings, the desktop and collections, windows,
# button groups and identifiers, the input route and the drag scroller; their tests.
target_sources(mwin PRIVATE
)
