# With the panel raised the screen's Back still leaves for the main menu and takes the backdrop
# away; coming back, the panel tells about the chosen hero, not the one last looked at.
load-scene 1
frames 2
set-pref Igrac 1
tap HeroesDugme
expect active OkvirDecko
tap Devojka
wait 0.5
expect active Ostalo
expect text Ime1 "Mia"
tap BackDugme
expect active GlavniMeni
expect inactive HeroesEkran
expect inactive Ostalo
tap HeroesDugme
expect active HeroesEkran
expect text Ime1 "Max"
tap ChooseDugme
expect pref Igrac 1
expect active OkvirDecko
# Looked at, closed, left and come back to: the same.
tap Devojka
wait 0.5
tap BackDialogDugme
wait 0.5
tap BackDugme
expect active GlavniMeni
tap HeroesDugme
expect text Ime1 "Max"
tap ChooseDugme
expect pref Igrac 1
expect active OkvirDecko
