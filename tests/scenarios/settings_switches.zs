# Music and sounds off in the settings: the music stops at once, the store learns the switches
# only when the screen is left, and the battle's music stays silent.
load-scene 1
frames 2
expect active GlavniMeni
tap SettingsDugme
expect active SettingsEkran
expect pref Muzika a
tap MusicDugme
expect volume PozadinskaPrvaScena 0
expect active Precrtano
expect pref Muzika a
tap SoundsDugme
expect pref Zvuci a
expect pref Vibracija absent
tap BackDugme
expect active GlavniMeni
expect pref Muzika b
expect pref Zvuci b
expect pref Vibracija a
load-scene 2
wait 3
expect scene 2
expect volume PozadinskaGlavnaScena 0
