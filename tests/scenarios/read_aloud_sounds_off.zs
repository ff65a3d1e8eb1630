# The sounds switch silences reading aloud too.
set-pref-text Citaj a
set-pref Tezina 2
set-pref TrenutniNivo 1
set-pref Sabiranje a
load-scene 1
wait 2
tap SettingsDugme
tap SoundsDugme
tap BackDugme
expect pref Zvuci "b"
load-scene 2
wait 1
answer right
tap ZvucnikDugme
answer right
expect log-count "speak: " 0
