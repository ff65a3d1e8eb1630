# With reading aloud on, each new question is said in the current language: the log has the
# words as the voice gets them (numbers as digits, the voice says them in its language).
# The words of the unknown and decimal forms are the unit tests'.
set-pref Tezina 2
set-pref TrenutniNivo 1
set-pref Sabiranje a
set-pref-text Citaj a
load-scene 2
wait 1
expect active ZvucnikDugme
expect log-count "speak: " 1
expect log " plus "
answer right
wait 1
expect log-count "speak: " 2
# German and Arabic: multiplication, whose word differs from the English one.
set-pref Sabiranje b
set-pref Mnozenje a
set-pref-text jezik Nemacki
load-scene 1
wait 2
load-scene 2
wait 1
expect log-count "speak: " 3
expect log " mal "
set-pref-text jezik Arapski
load-scene 1
wait 2
load-scene 2
wait 1
expect log-count "speak: " 4
expect log " ضرب "
