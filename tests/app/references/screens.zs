# The screens compared with the stored references; OUT is replaced by the test's folder.
screenshot OUT/start.png
set-pref Tezina 2
set-pref TrenutniNivo 12
set-pref Sabiranje a
load-scene 2
wait 6
screenshot OUT/battle.png
tap PauzaDugme
wait 2
screenshot OUT/pause.png
