# Every fifth level introduces its boss first; the fight starts on "ChooseDugme".
set-pref Tezina 2
set-pref TrenutniNivo 5
set-pref Sabiranje a
load-scene 2
frames 3
expect active OpisEkran
expect text Ime1 "Chief Rocky"
expect inactive GeneratorJednacine
expect inactive EnemiesKontroler
tap ChooseDugme
expect inactive OpisEkran
expect active GeneratorJednacine
expect active EnemiesKontroler
answer right
play right until active LevelClearedEkran within 120
