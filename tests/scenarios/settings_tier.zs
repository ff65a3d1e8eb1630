# The difficulty buttons store the tier at once, with exactly one mark.
load-scene 1
frames 2
expect pref Tezina 2
tap SettingsDugme
tap 3HardDugme
expect pref Tezina 3
tap 1EasyDugme
expect pref Tezina 1
tap 3HardDugme
expect pref Tezina 3
back
tap SettingsDugme
expect pref Tezina 3
