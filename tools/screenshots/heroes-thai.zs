# size 1280x720
# A hero's panel raised, its name and description from the language's description file.
load-scene 1
frames 2
set-pref-text jezik Poljski
tap SettingsDugme
tap LanguageDugme
back
tap HeroesDugme
tap Decko
wait 1
screenshot docs/screenshots/heroes-thai.png
