# size 1280x720
# The settings: Hard chosen, music off, English.
load-scene 1
frames 2
set-pref Tezina 3
tap SettingsDugme
tap MusicDugme
wait 0.5
expect active SettingsEkran
screenshot docs/screenshots/settings.png
