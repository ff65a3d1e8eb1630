# A release reaches only the screens that saw its touch begin: leaving Settings with its Back
# and tapping Settings on the main menu opens Settings and keeps it open, and its leave handler
# does not run again.
load-scene 1
frames 2
tap SettingsDugme
expect active SettingsEkran
tap BackDugme
expect active GlavniMeni
delete-pref Muzika
tap SettingsDugme
expect active SettingsEkran
expect inactive GlavniMeni
expect pref Muzika absent
frames 10
expect active SettingsEkran
# The same with the back key on the way out.
back
expect active GlavniMeni
delete-pref Muzika
tap SettingsDugme
expect active SettingsEkran
expect pref Muzika absent
