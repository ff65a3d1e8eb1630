# size 1280x720
# The settings stepped to the next language, its name in its own script (the menu's other
# words follow once the menu's language binder fills them).
load-scene 1
frames 2
set-pref-text jezik Poljski
tap SettingsDugme
tap LanguageDugme
wait 0.5
screenshot docs/screenshots/settings-thai.png
