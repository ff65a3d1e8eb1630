# The back key leaves the settings as "BackDugme" does: the switches are stored first.
load-scene 1
frames 2
tap SettingsDugme
tap MusicDugme
tap MusicDugme
tap SoundsDugme
back
expect active GlavniMeni
expect pref Muzika a
expect pref Zvuci b
