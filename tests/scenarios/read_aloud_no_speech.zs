# env: ZBIRKO_NO_SPEECH=1
# Without the speech library the game says so once in the log and plays on in silence.
set-pref-text Citaj a
set-pref Tezina 2
set-pref TrenutniNivo 1
set-pref Sabiranje a
load-scene 2
wait 1
expect log "speech: off"
answer right
tap ZvucnikDugme
play right until active LevelClearedEkran within 120
expect log-count "speech: off" 1
expect log-count "speak: " 0
