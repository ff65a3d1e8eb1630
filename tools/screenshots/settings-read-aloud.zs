# The settings with reading the questions aloud turned on, in German.
set-pref-text jezik Nemacki
set-pref-text Citaj a
load-scene 1
frames 2
tap SettingsDugme
wait 0.5
expect active SettingsEkran
screenshot docs/screenshots/settings-read-aloud.png
