# Interface toolkit: the control class MWinButton and its kinds (text field, checkbox and choice,
# drop-down list, panel, picture and pie), one source per area.
target_sources(mwin PRIVATE
)
