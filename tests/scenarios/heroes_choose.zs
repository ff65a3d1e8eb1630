# Tap the girl, then the boy, then choose: the boy is chosen and framed. The back key lowers a
# raised panel first and leaves on the second press.
load-scene 1
frames 2
set-pref Igrac 2
tap HeroesDugme
expect active HeroesEkran
expect active OkvirDevojka
expect inactive OkvirDecko
tap Devojka
wait 0.5
expect active Ostalo
expect text Ime1 "Mia"
tap BackDialogDugme
expect inactive Ostalo
wait 0.5
tap Decko
wait 0.5
expect text Ime1 "Max"
tap ChooseDugme
expect pref Igrac 1
expect active OkvirDecko
expect inactive OkvirDevojka
expect inactive Ostalo
wait 0.5
tap Devojka
wait 0.5
back
expect inactive Ostalo
expect active HeroesEkran
back
expect active GlavniMeni
