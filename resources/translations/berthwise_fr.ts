<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Accessibility</name>
    <message>
        <source>Type the date as %1, or press Alt+Down to choose it from a calendar.</source>
        <translation>Saisissez la date au format %1, ou appuyez sur Alt+Bas pour la choisir dans un calendrier.</translation>
    </message>
</context>
<context>
    <name>AdvancedCalendarPanel</name>
    <message>
        <source>Advanced Calendar</source>
        <translation>Calendrier avancé</translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>No database is open.</source>
        <translation>Aucune base de données n'est ouverte.</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <source>The daily backup of the database could not be written to %1.

%2

The program works on without it and tries again at each start; this message is not shown again until a backup has been written.</source>
        <translation>La sauvegarde quotidienne de la base de données n'a pas pu être écrite dans %1.

%2

Le programme continue sans elle et réessaie à chaque démarrage ; ce message ne réapparaîtra qu'après l'écriture d'une sauvegarde.</translation>
    </message>
    <message>
        <source>Checking the database...</source>
        <translation>Vérification de la base de données...</translation>
    </message>
    <message>
        <source>The database file is damaged: nothing more can be saved in it. Restore a backup with File &gt; Restore Backup.</source>
        <translation>Le fichier de la base de données est endommagé : plus rien ne peut y être enregistré. Restaurez une sauvegarde avec Fichier &gt; Restaurer une sauvegarde.</translation>
    </message>
    <message>
        <source>%1

The program stops saving changes in %2. Restore a backup with File &gt; Restore Backup.</source>
        <translation>%1

Le programme n'enregistre plus de modifications dans %2. Restaurez une sauvegarde avec Fichier &gt; Restaurer une sauvegarde.</translation>
    </message>
    <message>
        <source>

Would you like to restore a backup now?</source>
        <translation>

Voulez-vous restaurer une sauvegarde maintenant ?</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Checking the backup...</source>
        <translation>Vérification de la sauvegarde...</translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Restauration de la sauvegarde...</translation>
    </message>
    <message>
        <source>

The database file is damaged. Would you like to restore a backup of it now?</source>
        <translation>

Le fichier de la base de données est endommagé. Voulez-vous en restaurer une sauvegarde maintenant ?</translation>
    </message>
    <message>
        <source>The backup could not be restored; the database is as it was.

%1</source>
        <translation>La sauvegarde n'a pas pu être restaurée ; la base de données est restée telle quelle.

%1</translation>
    </message>
    <message>
        <source>The backup has been restored. The database as it was before is kept as %1.</source>
        <translation>La sauvegarde a été restaurée. La base de données telle qu'elle était auparavant est conservée sous %1.</translation>
    </message>
    <message>
        <source>This reservation book is kept on the database server %1, which every desk shares. Its backups are made and restored on the server.</source>
        <translation>Cette base de réservations est conservée sur le serveur de base de données %1, partagé par tous les postes. Ses sauvegardes sont effectuées et restaurées sur le serveur.</translation>
    </message>
    <message>
        <source>Unable to open database %1

%2</source>
        <translation>Impossible d'ouvrir la base de données %1

%2</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>The backups folder could not be locked.</source>
        <translation>Le dossier des sauvegardes n'a pas pu être verrouillé.</translation>
    </message>
    <message>
        <source>Copying the database...</source>
        <translation>Copie de la base de données...</translation>
    </message>
    <message>
        <source>Checking the copy...</source>
        <translation>Vérification de la copie...</translation>
    </message>
    <message>
        <source>The copy could not be renamed to %1.</source>
        <translation>La copie n'a pas pu être renommée en %1.</translation>
    </message>
    <message>
        <source>The monthly copy %1 could not be written.</source>
        <translation>La copie mensuelle %1 n'a pas pu être écrite.</translation>
    </message>
    <message>
        <source>Checking the backup...</source>
        <translation>Vérification de la sauvegarde...</translation>
    </message>
    <message>
        <source>The backup %1 is damaged: %2</source>
        <translation>La sauvegarde %1 est endommagée : %2</translation>
    </message>
    <message>
        <source>The file %1 is not a backup of this program's reservation book: %2</source>
        <translation>Le fichier %1 n'est pas une sauvegarde de la base de données des réservations de ce programme : %2</translation>
    </message>
    <message>
        <source>Restoring the backup...</source>
        <translation>Restauration de la sauvegarde...</translation>
    </message>
</context>
<context>
    <name>BoatStore</name>
    <message>
        <source>The type of a boat is sail, motor or other.</source>
        <translation>Le type d'un bateau est voile, moteur ou autre.</translation>
    </message>
    <message>
        <source>The length, beam and draft of a boat cannot be below 0.</source>
        <translation>La longueur, la largeur et le tirant d'eau d'un bateau ne peuvent pas être inférieurs à 0.</translation>
    </message>
    <message numerus="yes">
        <source>The boat cannot be removed: %n booking(s) name it.</source>
        <translation>
            <numerusform>Le bateau ne peut pas être retiré : %n réservation le mentionne.</numerusform>
            <numerusform>Le bateau ne peut pas être retiré : %n réservations le mentionnent.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BookingDatesPage</name>
    <message>
        <source>Select the booking date range.</source>
        <translation>Sélectionnez la période de la réservation.</translation>
    </message>
    <message>
        <source>Arrival Date:</source>
        <translation>Date d'arrivée :</translation>
    </message>
    <message>
        <source>Departure Date:</source>
        <translation>Date de départ :</translation>
    </message>
    <message>
        <source>Booked By (your name):</source>
        <translation>Réservé par (votre nom) :</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>Heure d'arrivée</translation>
    </message>
    <message>
        <source>Departure Time</source>
        <translation>Heure de départ</translation>
    </message>
    <message>
        <source>Boat:</source>
        <translation>Bateau :</translation>
    </message>
    <message>
        <source>Length Overall:</source>
        <translation>Longueur hors tout :</translation>
    </message>
    <message>
        <source>Beam:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Draft:</source>
        <translation>Tirant d'eau :</translation>
    </message>
    <message>
        <source>Leave empty when not known: an unknown measure never keeps a slip from the list.</source>
        <translation>Laissez vide si elle n'est pas connue : une dimension inconnue n'écarte jamais une place de la liste.</translation>
    </message>
    <message>
        <source>(no boat of the customer: measures typed)</source>
        <translation>(aucun bateau du client : dimensions saisies)</translation>
    </message>
    <message>
        <source>Length Overall</source>
        <translation>Longueur hors tout</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Tirant d'eau</translation>
    </message>
</context>
<context>
    <name>BookingHolds</name>
    <message>
        <source>The booking numbers could not be read.</source>
        <translation>Les numéros de réservation n'ont pas pu être lus.</translation>
    </message>
    <message>
        <source>The booking no longer exists.</source>
        <translation>La réservation n'existe plus.</translation>
    </message>
    <message>
        <source>Bookings %1 and %2 have the same slip confirmation number %3.</source>
        <translation>Les réservations %1 et %2 ont le même numéro de confirmation de place %3.</translation>
    </message>
    <message>
        <source>%1 bookings have the same slip confirmation number %2, among them bookings %3 and %4.</source>
        <translation>%1 réservations ont le même numéro de confirmation de place %2, dont les réservations %3 et %4.</translation>
    </message>
</context>
<context>
    <name>BookingPageWriter</name>
    <message>
        <source>That file is the marina's database.</source>
        <translation>Ce fichier est la base de données du port de plaisance.</translation>
    </message>
</context>
<context>
    <name>BookingStepStore</name>
    <message>
        <source>The booking no longer exists.</source>
        <translation>La réservation n'existe plus.</translation>
    </message>
    <message>
        <source>Another reservation has just booked slip %1 for these dates.</source>
        <translation>Une autre réservation vient de réserver la place %1 pour ces dates.</translation>
    </message>
    <message>
        <source>Another reservation has just booked slips %1 for these dates.</source>
        <translation>Une autre réservation vient de réserver les places %1 pour ces dates.</translation>
    </message>
    <message>
        <source>A slip that was chosen has been removed from the marina.</source>
        <translation>Une place choisie a été retirée du port de plaisance.</translation>
    </message>
    <message>
        <source>Nothing was saved. The list of available slips has been refreshed; please choose again.</source>
        <translation>Rien n'a été enregistré. La liste des places disponibles a été actualisée ; veuillez choisir à nouveau.</translation>
    </message>
    <message>
        <source>The slip confirmation number %1 is already used by booking %2.</source>
        <translation>Le numéro de confirmation de place %1 est déjà utilisé par la réservation %2.</translation>
    </message>
</context>
<context>
    <name>BookingText</name>
    <message>
        <source>Booking from %1 %2 to %3 %4</source>
        <translation>Réservation du %1 %2 au %3 %4</translation>
    </message>
    <message>
        <source>ph: %1 %2</source>
        <translation>Tél. : %1 %2</translation>
    </message>
    <message>
        <source>%1 Adults and %2 Children</source>
        <translation>%1 adultes et %2 enfants</translation>
    </message>
    <message>
        <source>Boat: %1, %2 x %3 x %4 %5</source>
        <translation>Bateau : %1, %2 x %3 x %4 %5</translation>
    </message>
    <message>
        <source>Kept in a slip it does not fit: %1</source>
        <translation>Dans une place qui ne lui convient pas, motif : %1</translation>
    </message>
    <message>
        <source>Boat: %1 x %2 x %3 %4</source>
        <translation>Bateau : %1 x %2 x %3 %4</translation>
    </message>
</context>
<context>
    <name>BookingWizard</name>
    <message>
        <source>The booking could not be read.

%1</source>
        <translation>La réservation n'a pas pu être lue.

%1</translation>
    </message>
    <message>
        <source>The booking could not be saved.

%1</source>
        <translation>La réservation n'a pas pu être enregistrée.

%1</translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Réservation</translation>
    </message>
    <message>
        <source>Booking Progress</source>
        <translation>Progression de la réservation</translation>
    </message>
    <message>
        <source>Step 1 - Dates</source>
        <translation>Étape 1 - Dates</translation>
    </message>
    <message>
        <source>Step 2 - Select Slips</source>
        <translation>Étape 2 - Choix des places</translation>
    </message>
    <message>
        <source>Step 3 - Customer Details</source>
        <translation>Étape 3 - Coordonnées du client</translation>
    </message>
    <message>
        <source>Step 4 - Confirmation</source>
        <translation>Étape 4 - Confirmation</translation>
    </message>
    <message>
        <source>Booking Notes</source>
        <translation>Notes de la réservation</translation>
    </message>
    <message>
        <source>Notes for this booking.</source>
        <translation>Notes sur cette réservation.</translation>
    </message>
    <message>
        <source>Select the slips for this booking. (slips highlighted in blue have been selected)</source>
        <translation>Sélectionnez les places de cette réservation. (les places surlignées en bleu sont sélectionnées)</translation>
    </message>
    <message>
        <source>Available Slips:</source>
        <translation>Places disponibles :</translation>
    </message>
    <message>
        <source>This slip has already been selected in this reservation and can not be selected again.</source>
        <translation>Cette place a déjà été sélectionnée dans cette réservation et ne peut pas l'être à nouveau.</translation>
    </message>
    <message>
        <source>Bac&amp;k</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Cance&amp;l Booking</source>
        <translation>A&amp;nnuler la réservation</translation>
    </message>
    <message>
        <source>The booking could not be started.

%1</source>
        <translation>La réservation n'a pas pu être commencée.

%1</translation>
    </message>
    <message>
        <source>Confir&amp;m</source>
        <translation>Confir&amp;mer</translation>
    </message>
    <message>
        <source>The free slips could not be listed.

%1</source>
        <translation>Les places libres n'ont pas pu être listées.

%1</translation>
    </message>
    <message>
        <source>No slips are available for the booking dates entered. Go back to the previous step and change the Arrival/Departure dates. To see what dates are available click View Calendar.</source>
        <translation>Aucune place n'est disponible pour les dates de réservation saisies. Revenez à l'étape précédente et modifiez les dates d'arrivée et de départ. Pour voir les dates disponibles, cliquez sur Afficher le calendrier.</translation>
    </message>
    <message>
        <source>Another desk has just booked slip %1 for these dates; it is no longer selected.</source>
        <translation>Un autre poste vient de réserver la place %1 pour ces dates ; elle n'est plus sélectionnée.</translation>
    </message>
    <message>
        <source>Another desk has just booked slips %1 for these dates; they are no longer selected.</source>
        <translation>Un autre poste vient de réserver les places %1 pour ces dates ; elles ne sont plus sélectionnées.</translation>
    </message>
    <message>
        <source>Another booking was confirmed meanwhile and took slip confirmation number %1. This booking's number is %2.</source>
        <translation>Une autre réservation a été confirmée entre-temps et a pris le numéro de confirmation de place %1. Le numéro de cette réservation est %2.</translation>
    </message>
    <message>
        <source>Departure date must be after the Arrival date. Please change the Departure date and try again.</source>
        <translation>La date de départ doit être postérieure à la date d'arrivée. Veuillez modifier la date de départ et réessayer.</translation>
    </message>
    <message>
        <source>The booking could not be cancelled.

%1</source>
        <translation>La réservation n'a pas pu être annulée.

%1</translation>
    </message>
    <message>
        <source>The booking notes could not be saved.

%1</source>
        <translation>Les notes de la réservation n'ont pas pu être enregistrées.

%1</translation>
    </message>
    <message>
        <source>Unnamed boat</source>
        <translation>Bateau sans nom</translation>
    </message>
    <message>
        <source>Save the measures typed for this booking as a new boat of the customer, named "%1"?</source>
        <translation>Enregistrer les dimensions saisies pour cette réservation comme nouveau bateau du client, nommé « %1 » ?</translation>
    </message>
    <message>
        <source>The insurance policy of boat %1 expires on %2, before the departure.

Confirm the booking anyway?</source>
        <translation>La police d'assurance du bateau %1 arrive à échéance le %2, avant le départ.

Confirmer tout de même la réservation ?</translation>
    </message>
    <message>
        <source>Show all free sl&amp;ips</source>
        <translation>Afficher &amp;toutes les places libres</translation>
    </message>
    <message>
        <source>Lists the slips the boat does not fit too, greyed, with the reason.</source>
        <translation>Affiche aussi, en gris et avec le motif, les places qui ne conviennent pas au bateau.</translation>
    </message>
    <message>
        <source>%1 must be a number of at least 0, or left empty when it is not known.</source>
        <translation>%1 doit être un nombre supérieur ou égal à 0, ou rester vide s'il n'est pas connu.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Earlier</source>
        <translation>Plus tôt</translation>
    </message>
    <message>
        <source>Earlier day</source>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <source>Starts the calendar one day earlier.</source>
        <translation>Fait commencer le calendrier un jour plus tôt.</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Slip calendar</source>
        <translation>Calendrier des places</translation>
    </message>
    <message>
        <source>One row a day and one column a slip. Arrow keys move from cell to cell and past the edges to other days and slips, Page Up and Page Down a page of days; Enter opens the booking of the cell.</source>
        <translation>Une ligne par jour et une colonne par place. Les touches fléchées passent d'une cellule à l'autre et, au-delà des bords, à d'autres jours et places, Page préc. et Page suiv. d'une page de jours ; Entrée ouvre la réservation de la cellule.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Later day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>Starts the calendar one day later.</source>
        <translation>Fait commencer le calendrier un jour plus tard.</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Réservé</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Retenu</translation>
    </message>
    <message>
        <source>The calendar could not be read.

%1</source>
        <translation>Le calendrier n'a pas pu être lu.

%1</translation>
    </message>
    <message>
        <source>Slip name %1</source>
        <translation>Nom de la place %1</translation>
    </message>
</context>
<context>
    <name>CalendarDateEntry</name>
    <message>
        <source>Go to date</source>
        <translation>Aller à la date</translation>
    </message>
    <message>
        <source>Type the date as %1; Enter shows that day, Escape goes back.</source>
        <translation>Saisissez la date au format %1 ; Entrée affiche ce jour, Échap revient en arrière.</translation>
    </message>
</context>
<context>
    <name>CalendarWindow</name>
    <message>
        <source>No customer</source>
        <translation>Aucun client</translation>
    </message>
    <message>
        <source>The booking could not be read.
%1</source>
        <translation>La réservation n'a pas pu être lue.
%1</translation>
    </message>
    <message>
        <source>%1
%2 to %3 (%4 night)</source>
        <translation>%1
%2 au %3 (%4 nuit)</translation>
    </message>
    <message>
        <source>%1
%2 to %3 (%4 nights)</source>
        <translation>%1
%2 au %3 (%4 nuits)</translation>
    </message>
</context>
<context>
    <name>CalendarWindowModel</name>
    <message>
        <source>Held: a booking is being made for this slip.</source>
        <translation>Retenue : une réservation est en cours de saisie pour cette place.</translation>
    </message>
    <message>
        <source>%1, %2, held</source>
        <translation>%1, %2, retenue</translation>
    </message>
    <message>
        <source>%1, %2, free</source>
        <translation>%1, %2, libre</translation>
    </message>
    <message>
        <source>%1, %2, booked</source>
        <translation>%1, %2, réservée</translation>
    </message>
    <message>
        <source>%1, %2, booked by %3</source>
        <translation>%1, %2, réservée par %3</translation>
    </message>
</context>
<context>
    <name>ConfigWizardCommands</name>
    <message>
        <source>The slips could not be read.

%1</source>
        <translation>Les places n'ont pas pu être lues.

%1</translation>
    </message>
    <message>
        <source>The configuration could not be completed.

%1</source>
        <translation>La configuration n'a pas pu être terminée.

%1</translation>
    </message>
</context>
<context>
    <name>ConfigWizardState</name>
    <message>
        <source>The slips could not be saved.

%1</source>
        <translation>Les places n'ont pas pu être enregistrées.

%1</translation>
    </message>
    <message>
        <source>The settings could not be saved.

%1</source>
        <translation>Les paramètres n'ont pas pu être enregistrés.

%1</translation>
    </message>
</context>
<context>
    <name>ConfirmPage</name>
    <message>
        <source>Booking confirmation details.</source>
        <translation>Détails de la confirmation de réservation.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Opens a new e-mail message to the customer.</source>
        <translation>Ouvre un nouvel e-mail destiné au client.</translation>
    </message>
</context>
<context>
    <name>CsvExporter</name>
    <message>
        <source>Exporting customers...</source>
        <translation>Export des clients...</translation>
    </message>
    <message>
        <source>Exporting reservations...</source>
        <translation>Export des réservations...</translation>
    </message>
    <message>
        <source>Exporting today's reservations...</source>
        <translation>Export des réservations du jour...</translation>
    </message>
</context>
<context>
    <name>CustomerBoats</name>
    <message>
        <source>Boat</source>
        <translation>Bateau</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>LOA (%1)</source>
        <translation>LHT (%1)</translation>
    </message>
    <message>
        <source>Beam (%1)</source>
        <translation>Largeur (%1)</translation>
    </message>
    <message>
        <source>Draft (%1)</source>
        <translation>Tirant d'eau (%1)</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>Insurance Expiry</source>
        <translation>Échéance de la police</translation>
    </message>
    <message>
        <source>Boats</source>
        <translation>Bateaux</translation>
    </message>
    <message>
        <source>Add &amp;Boat...</source>
        <translation>Ajouter un &amp;bateau...</translation>
    </message>
    <message>
        <source>C&amp;hange Boat...</source>
        <translation>&amp;Modifier le bateau...</translation>
    </message>
    <message>
        <source>Re&amp;move Boat</source>
        <translation>&amp;Retirer le bateau</translation>
    </message>
    <message>
        <source>The customer's boats could not be read.

%1</source>
        <translation>Les bateaux du client n'ont pas pu être lus.

%1</translation>
    </message>
    <message>
        <source>The boat could not be saved.

%1</source>
        <translation>Le bateau n'a pas pu être enregistré.

%1</translation>
    </message>
    <message>
        <source>Remove the boat %1?</source>
        <translation>Retirer le bateau %1 ?</translation>
    </message>
    <message>
        <source>The boat could not be removed.

%1</source>
        <translation>Le bateau n'a pas pu être retiré.

%1</translation>
    </message>
</context>
<context>
    <name>CustomerDeletePrompt</name>
    <message>
        <source>The customer could not be deleted.

%1</source>
        <translation>Le client n'a pas pu être supprimé.

%1</translation>
    </message>
    <message>
        <source>This customer has future reservations and can not be deleted. To delete this customer first delete all reservations in the future.</source>
        <translation>Ce client a des réservations à venir et ne peut pas être supprimé. Pour supprimer ce client, supprimez d'abord toutes les réservations à venir.</translation>
    </message>
    <message>
        <source>This customer has future reservations and can not be deleted. To delete this customer first delete all their future reservations.</source>
        <translation>Ce client a des réservations à venir et ne peut pas être supprimé. Pour supprimer ce client, supprimez d'abord toutes ses réservations à venir.</translation>
    </message>
    <message>
        <source>Can not delete customer.</source>
        <translation>Impossible de supprimer le client.</translation>
    </message>
    <message>
        <source>Deleting this customer will also remove all past reservations. This would affect historic reports. Are you sure you want to delete this customer?</source>
        <translation>La suppression de ce client supprimera aussi toutes ses réservations passées, ce qui modifiera les rapports historiques. Voulez-vous vraiment supprimer ce client ?</translation>
    </message>
    <message>
        <source>Confirm customer deletion.</source>
        <translation>Confirmer la suppression du client.</translation>
    </message>
</context>
<context>
    <name>CustomerGrid</name>
    <message>
        <source>Customers</source>
        <translation>Clients</translation>
    </message>
</context>
<context>
    <name>CustomerPanel</name>
    <message>
        <source>Customers</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>The customer list could not be read.

%1</source>
        <translation>La liste des clients n'a pas pu être lue.

%1</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>Ajouter un client</translation>
    </message>
    <message>
        <source>View/Edit Customer</source>
        <translation>Afficher/modifier le client</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>Supprimer le client</translation>
    </message>
</context>
<context>
    <name>CustomerStepPage</name>
    <message>
        <source>Yacht Club Member:</source>
        <translation>Membre du yacht-club :</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>Rec&amp;hercher...</translation>
    </message>
    <message>
        <source>Enter your customer's details.</source>
        <translation>Saisissez les coordonnées de votre client.</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Business Name:</source>
        <translation>Entreprise :</translation>
    </message>
    <message>
        <source>Boat Name:</source>
        <translation>Nom du bateau :</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ville :</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Région :</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>No Adults:</source>
        <translation>Nb d'adultes :</translation>
    </message>
    <message>
        <source>No Children:</source>
        <translation>Nb d'enfants :</translation>
    </message>
    <message>
        <source>Slip Confirmation No.</source>
        <translation>N° de confirmation de place</translation>
    </message>
    <message>
        <source>Guest Confirmation No.</source>
        <translation>N° de confirmation client</translation>
    </message>
    <message>
        <source>Power Requirements:</source>
        <translation>Besoins en électricité :</translation>
    </message>
    <message>
        <source>Address, second line</source>
        <translation>Adresse, deuxième ligne</translation>
    </message>
</context>
<context>
    <name>CustomerTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The database is read-only</source>
        <translation>La base de données est en lecture seule</translation>
    </message>
    <message>
        <source>The file is damaged: %1</source>
        <translation>Le fichier est endommagé : %1</translation>
    </message>
    <message>
        <source>The command was stopped by an earlier failure; nothing was saved.</source>
        <translation>La commande a été interrompue par une erreur précédente ; rien n'a été enregistré.</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>La table %1 est absente.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n'existe pas.</translation>
    </message>
    <message>
        <source>%1: it can be looked at, but nothing can be saved in %2.</source>
        <translation>%1 : elle peut être consultée, mais rien ne peut être enregistré dans %2.</translation>
    </message>
    <message>
        <source>The expired holds could not be removed: %1</source>
        <translation>Les réservations provisoires expirées n'ont pas pu être supprimées : %1</translation>
    </message>
    <message>
        <source>The database already holds the program's tables.</source>
        <translation>La base de données contient déjà les tables du programme.</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>Le fichier existe déjà.</translation>
    </message>
    <message>
        <source>The connection to the server was lost. The program connects again by itself as soon as the server answers; what you typed stays as it is.</source>
        <translation>La connexion au serveur a été perdue. Le programme se reconnecte de lui-même dès que le serveur répond ; ce que vous avez saisi est conservé.</translation>
    </message>
    <message>
        <source>A statement of the transaction failed.</source>
        <translation>Une instruction de la transaction a échoué.</translation>
    </message>
</context>
<context>
    <name>DatabaseEngine</name>
    <message>
        <source>The database is busy: another copy of the program is saving to it. Nothing was changed; please try again.</source>
        <translation>La base de données est occupée : une autre copie du programme est en train d'y enregistrer. Rien n'a été modifié ; veuillez réessayer.</translation>
    </message>
    <message>
        <source>The connection cannot be made again.</source>
        <translation>La connexion ne peut pas être rétablie.</translation>
    </message>
</context>
<context>
    <name>DatabaseLocation</name>
    <message>
        <source>The empty database %1 that comes with the program is missing; install the program again.</source>
        <translation>La base de données vide %1 fournie avec le programme est introuvable ; réinstallez le programme.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The empty database could not be copied to %1: %2.</source>
        <translation>La base de données vide n'a pas pu être copiée vers %1 : %2.</translation>
    </message>
    <message>
        <source>The empty database could not be put in place as %1.</source>
        <translation>La base de données vide n'a pas pu être mise en place sous %1.</translation>
    </message>
    <message>
        <source>Welcome. Your marina's bookings, customers and slips will be kept in a new, empty database:

%1

Copy this file with your other backups. To keep the database in another folder, move db.mdb there and set DBPath in Moorwell.conf, the settings file of this desk:

%2</source>
        <translation>Bienvenue. Les réservations, les clients et les places de votre port de plaisance seront conservés dans une nouvelle base de données vide :

%1

Copiez ce fichier avec vos autres sauvegardes. Pour conserver la base de données dans un autre dossier, déplacez-y db.mdb et définissez DBPath dans Moorwell.conf, le fichier de paramètres de ce poste :

%2</translation>
    </message>
</context>
<context>
    <name>DatabaseStart</name>
    <message>
        <source>Unable to make the database %1

%2</source>
        <translation>Impossible de créer la base de données %1

%2</translation>
    </message>
</context>
<context>
    <name>DateProcedures</name>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc.</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Text documents (*.txt)</source>
        <translation>Documents texte (*.txt)</translation>
    </message>
    <message>
        <source>Export Customers</source>
        <translation>Exporter les clients</translation>
    </message>
    <message>
        <source>Export Reservations</source>
        <translation>Exporter les réservations</translation>
    </message>
    <message>
        <source>Export Today's Reservations</source>
        <translation>Exporter les réservations du jour</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>That file is the marina's database.</source>
        <translation>Ce fichier est la base de données du port de plaisance.</translation>
    </message>
    <message>
        <source>Unable to write to file %1.</source>
        <translation>Impossible d'écrire dans le fichier %1.</translation>
    </message>
</context>
<context>
    <name>FitReasonDialog</name>
    <message>
        <source>Boat Does Not Fit</source>
        <translation>Le bateau ne convient pas</translation>
    </message>
    <message>
        <source>The boat does not fit these slips:
%1

Why is it booked there anyway? The reason is kept with the booking.</source>
        <translation>Le bateau ne convient pas à ces places :
%1

Pourquoi y est-il réservé malgré tout ? Le motif est conservé avec la réservation.</translation>
    </message>
    <message>
        <source>&amp;Reason:</source>
        <translation>&amp;Motif :</translation>
    </message>
</context>
<context>
    <name>FormAddress</name>
    <message>
        <source>The form address "%1" cannot be used. The booking page takes only a web address beginning with http:// or https://, or an e-mail address beginning with mailto:.</source>
        <translation>L'adresse de formulaire « %1 » ne peut pas être utilisée. La page de réservation n'accepte qu'une adresse web commençant par http:// ou https://, ou une adresse e-mail commençant par mailto:.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help pages</source>
        <translation>Pages d'aide</translation>
    </message>
    <message>
        <source>Press Enter to open a page.</source>
        <translation>Appuyez sur Entrée pour ouvrir une page.</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Saisissez un mot à rechercher</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Rechercher dans l'aide</translation>
    </message>
    <message>
        <source>The pages holding the word are listed below.</source>
        <translation>Les pages contenant le mot sont listées ci-dessous.</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Pages trouvées</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d'aide</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
</context>
<context>
    <name>MailListWizard</name>
    <message>
        <source>Email Mailing List Wizard</source>
        <translation>Assistant de liste de diffusion</translation>
    </message>
</context>
<context>
    <name>MailingList</name>
    <message>
        <source>Writing the mailing list...</source>
        <translation>Écriture de la liste de diffusion...</translation>
    </message>
</context>
<context>
    <name>MarinaCopy</name>
    <message>
        <source>Checking the file...</source>
        <translation>Vérification du fichier...</translation>
    </message>
    <message>
        <source>Copying the %1 table...</source>
        <translation>Copie de la table %1...</translation>
    </message>
    <message>
        <source>Saving the copy...</source>
        <translation>Enregistrement de la copie...</translation>
    </message>
</context>
<context>
    <name>MarinaSettings</name>
    <message>
        <source>There is no marina setting called "%1". The settings are: %2.</source>
        <translation>Il n'existe aucun paramètre du port de plaisance nommé « %1 ». Les paramètres sont : %2.</translation>
    </message>
    <message>
        <source>The cost per night must be an amount of 0 or more, such as 110 or 45.50.</source>
        <translation>Le prix par nuit doit être un montant de 0 ou plus, par exemple 110 ou 45.50.</translation>
    </message>
    <message>
        <source>The sales tax percentage must be a number of 0 or more, such as 10 or 17.5.</source>
        <translation>Le taux de taxe doit être un nombre de 0 ou plus, par exemple 10 ou 17.5.</translation>
    </message>
    <message>
        <source>The %1 must be a time of day, such as 9:00 AM or 14:00.</source>
        <translation>L'%1 doit être une heure de la journée, par exemple 9:00 AM ou 14:00.</translation>
    </message>
    <message>
        <source>check-in time</source>
        <translation>heure d'arrivée</translation>
    </message>
    <message>
        <source>check-out time</source>
        <translation>heure de départ</translation>
    </message>
    <message>
        <source>The longest stay must be a whole number of nights above 0.</source>
        <translation>Le séjour le plus long doit être un nombre entier de nuits supérieur à 0.</translation>
    </message>
    <message>
        <source>The hold must be a whole number of minutes above 0.</source>
        <translation>La durée de blocage doit être un nombre entier de minutes supérieur à 0.</translation>
    </message>
    <message>
        <source>Post Code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>Code ZIP</translation>
    </message>
    <message>
        <source>The unit of sizes must be ft or m.</source>
        <translation>L'unité des dimensions doit être ft ou m.</translation>
    </message>
    <message>
        <source>The allowances of the fit of a boat must be numbers of 0 or more, such as 0.5.</source>
        <translation>Les marges d'adaptation d'un bateau doivent être des nombres égaux ou supérieurs à 0, par exemple 0.5.</translation>
    </message>
    <message>
        <source>The unit of sizes changes only together with every size stored in the book.</source>
        <translation>L'unité des dimensions ne change qu'avec toutes les dimensions enregistrées dans la base de données.</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>pi</translation>
    </message>
</context>
<context>
    <name>NoLongerFit</name>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>Too long: LOA %1, slip length %2 with %3 overhang</source>
        <translation>Trop long : LHT %1, longueur de la place %2 avec %3 de dépassement</translation>
    </message>
    <message>
        <source>Too wide: beam %1, slip width %2 less %3 side clearance</source>
        <translation>Trop large : largeur %1, largeur de la place %2 moins %3 de dégagement latéral</translation>
    </message>
    <message>
        <source>Too deep: draft %1, depth %2 less %3 keel clearance</source>
        <translation>Trop profond : tirant d'eau %1, profondeur %2 moins %3 de pied de pilote</translation>
    </message>
    <message>
        <source>Does not fit</source>
        <translation>Ne convient pas</translation>
    </message>
</context>
<context>
    <name>OkCancelRow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Automatically Select</source>
        <translation>Sélection automatique</translation>
    </message>
    <message>
        <source>Upper Tray</source>
        <translation>Bac supérieur</translation>
    </message>
    <message>
        <source>Lower Tray</source>
        <translation>Bac inférieur</translation>
    </message>
    <message>
        <source>Middle Tray</source>
        <translation>Bac central</translation>
    </message>
    <message>
        <source>Manual Feed</source>
        <translation>Alimentation manuelle</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Enveloppe</translation>
    </message>
    <message>
        <source>Envelope, Manual Feed</source>
        <translation>Enveloppe, alimentation manuelle</translation>
    </message>
    <message>
        <source>Tractor Feed</source>
        <translation>Alimentation par tracteur</translation>
    </message>
    <message>
        <source>Small Format</source>
        <translation>Petit format</translation>
    </message>
    <message>
        <source>Large Format</source>
        <translation>Grand format</translation>
    </message>
    <message>
        <source>Large Capacity</source>
        <translation>Grande capacité</translation>
    </message>
    <message>
        <source>Cassette</source>
        <translation>Cassette</translation>
    </message>
    <message>
        <source>Form Source</source>
        <translation>Source de formulaires</translation>
    </message>
    <message>
        <source>Tray %1</source>
        <translation>Bac %1</translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Le dossier %1 n'a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>The fully flexible and easy to use reservation system.</source>
        <translation>Le système de réservation entièrement flexible et facile à utiliser.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
</context>
<context>
    <name>RegionalSettings</name>
    <message>
        <source>metres</source>
        <translation>mètres</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pieds</translation>
    </message>
</context>
<context>
    <name>ReportStatistics</name>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
</context>
<context>
    <name>ReportsPanel</name>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>&lt;&lt; Expand</source>
        <translation>&lt;&lt; Agrandir</translation>
    </message>
    <message>
        <source>View Graph:</source>
        <translation>Afficher le graphique :</translation>
    </message>
    <message>
        <source>Graph Style:</source>
        <translation>Style du graphique :</translation>
    </message>
    <message>
        <source>Reservation graph</source>
        <translation>Graphique des réservations</translation>
    </message>
    <message>
        <source>The graph chosen under View Graph; its figures are in the statistics beside it.</source>
        <translation>Le graphique choisi sous « Afficher le graphique » ; ses chiffres figurent dans les statistiques à côté.</translation>
    </message>
    <message>
        <source>The statistics could not be read: %1</source>
        <translation>Les statistiques n'ont pas pu être lues : %1</translation>
    </message>
    <message>
        <source>The graph could not be read: %1</source>
        <translation>Le graphique n'a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>Shrink &gt;&gt;</source>
        <translation>Réduire &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>ReservationChart</name>
    <message>
        <source>3D Bar</source>
        <translation>Barres 3D</translation>
    </message>
    <message>
        <source>2D Bar</source>
        <translation>Barres 2D</translation>
    </message>
    <message>
        <source>3D Line</source>
        <translation>Lignes 3D</translation>
    </message>
    <message>
        <source>2D Line</source>
        <translation>Lignes 2D</translation>
    </message>
    <message>
        <source>3D Area</source>
        <translation>Aires 3D</translation>
    </message>
    <message>
        <source>2D Area</source>
        <translation>Aires 2D</translation>
    </message>
    <message>
        <source>3D Step</source>
        <translation>Escaliers 3D</translation>
    </message>
    <message>
        <source>2D Step</source>
        <translation>Escaliers 2D</translation>
    </message>
</context>
<context>
    <name>ReservationGraph</name>
    <message>
        <source>Reservations this month</source>
        <translation>Réservations ce mois-ci</translation>
    </message>
    <message>
        <source>Reservations per month</source>
        <translation>Réservations par mois</translation>
    </message>
    <message>
        <source>There is no graph %1.</source>
        <translation>Il n'existe pas de graphique %1.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>The columns of the table %1 could not be read: %2</source>
        <translation>Les colonnes de la table %1 n'ont pas pu être lues : %2</translation>
    </message>
    <message>
        <source>The column %1 of the table %2 is missing.</source>
        <translation>La colonne %1 de la table %2 est absente.</translation>
    </message>
</context>
<context>
    <name>SchemaUpgrade</name>
    <message>
        <source>The table formatversion holds no version.</source>
        <translation>La table formatversion ne contient aucune version.</translation>
    </message>
    <message>
        <source>The book could not be brought up to date: %1</source>
        <translation>La base de données n'a pas pu être mise à jour : %1</translation>
    </message>
    <message>
        <source>no copy of the file could be kept first: %1</source>
        <translation>aucune copie du fichier n'a pu être conservée au préalable : %1</translation>
    </message>
    <message>
        <source>The book at %1 is in format version %2; this program needs version %3. An administrator brings it up to date with: berthwise-admin upgrade %1</source>
        <translation>La base de données %1 est au format version %2 ; ce programme nécessite la version %3. Un administrateur la met à jour avec : berthwise-admin upgrade %1</translation>
    </message>
    <message>
        <source>The book is in format version %1, newer than this program (version %2): it can be looked at, but nothing can be saved until the program is updated.</source>
        <translation>La base de données est au format version %1, plus récent que ce programme (version %2) : elle peut être consultée, mais rien ne peut être enregistré tant que le programme n'est pas mis à jour.</translation>
    </message>
    <message>
        <source>More records break these rules than are listed here.</source>
        <translation>D'autres enregistrements que ceux listés ici enfreignent ces règles.</translation>
    </message>
    <message>
        <source>Slip link %1 names booking %2, which does not exist.</source>
        <translation>Le lien de place %1 désigne la réservation %2, qui n'existe pas.</translation>
    </message>
    <message>
        <source>Booking %1 is linked to slip %2, which does not exist.</source>
        <translation>La réservation %1 est liée à la place %2, qui n'existe pas.</translation>
    </message>
    <message>
        <source>Slip %1 is booked twice: bookings %2 and %3 overlap.</source>
        <translation>La place %1 est réservée deux fois : les réservations %2 et %3 se chevauchent.</translation>
    </message>
</context>
<context>
    <name>ServerEngine</name>
    <message>
        <source>The address is not of the form postgresql://user@host/database.</source>
        <translation>L'adresse n'est pas de la forme postgresql://user@host/database.</translation>
    </message>
    <message>
        <source>The address names the option "%1", which the program does not pass to the server.</source>
        <translation>L'adresse nomme l'option « %1 », que le programme ne transmet pas au serveur.</translation>
    </message>
    <message>
        <source>The value of the option "%1" holds a character the program cannot pass to the server.</source>
        <translation>La valeur de l'option « %1 » contient un caractère que le programme ne peut pas transmettre au serveur.</translation>
    </message>
    <message>
        <source>The address holds a password. Remove it from the settings and keep it in the file ~/.pgpass (or PGPASSWORD) instead.</source>
        <translation>L'adresse contient un mot de passe. Retirez-le des paramètres et conservez-le plutôt dans le fichier ~/.pgpass (ou PGPASSWORD).</translation>
    </message>
    <message>
        <source>The PostgreSQL driver of Qt is not installed.</source>
        <translation>Le pilote PostgreSQL de Qt n'est pas installé.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n'est pas un dossier</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c'est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>ce n'est pas un fichier texte</translation>
    </message>
    <message>
        <source>line %1 is neither a [section], a key=value entry nor a comment</source>
        <translation>la ligne %1 n'est ni une [section], ni une entrée clé=valeur, ni un commentaire</translation>
    </message>
</context>
<context>
    <name>ShownForms</name>
    <message>
        <source>h:mm AP</source>
        <comment>a time of day on screen, as a QTime pattern</comment>
        <translation>HH:mm</translation>
    </message>
</context>
<context>
    <name>SimpleCalendarDay</name>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>No name entered</source>
        <translation>Aucun nom saisi</translation>
    </message>
    <message>
        <source>No reservations exist for this date</source>
        <translation>Aucune réservation pour cette date</translation>
    </message>
</context>
<context>
    <name>SimpleCalendarModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Slip(s)</source>
        <translation>Place(s)</translation>
    </message>
    <message>
        <source>Arrival Time</source>
        <translation>Heure d'arrivée</translation>
    </message>
    <message>
        <source>Departure Time</source>
        <translation>Heure de départ</translation>
    </message>
</context>
<context>
    <name>SimpleCalendarPanel</name>
    <message>
        <source>Simple Calendar</source>
        <translation>Calendrier simple</translation>
    </message>
    <message>
        <source>View the arrivals and departures on the selected date.</source>
        <translation>Affiche les arrivées et les départs à la date sélectionnée.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Reservation list:</source>
        <translation>Liste des réservations :</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Trier par :</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Enter shows the summary of the selected reservation.</source>
        <translation>Entrée affiche le récapitulatif de la réservation sélectionnée.</translation>
    </message>
    <message>
        <source>Add Reservation</source>
        <translation>Ajouter une réservation</translation>
    </message>
    <message>
        <source>Edit Reservation</source>
        <translation>Modifier la réservation</translation>
    </message>
    <message>
        <source>Show Summary</source>
        <translation>Afficher le récapitulatif</translation>
    </message>
    <message>
        <source>Display details of the selected booking.</source>
        <translation>Affiche les détails de la réservation sélectionnée.</translation>
    </message>
    <message>
        <source>Cancel Reservation</source>
        <translation>Annuler la réservation</translation>
    </message>
    <message>
        <source>The reservations of this date could not be read.

%1</source>
        <translation>Les réservations de cette date n'ont pas pu être lues.

%1</translation>
    </message>
    <message>
        <source>Calendar, %1</source>
        <translation>Calendrier, %1</translation>
    </message>
    <message>
        <source>Arrow keys choose the day; its reservations are listed beside the calendar.</source>
        <translation>Les touches fléchées choisissent le jour ; ses réservations sont listées à côté du calendrier.</translation>
    </message>
    <message>
        <source>No reservation has been selected. Select a reservation from the Reservation List and try again.</source>
        <translation>Aucune réservation n'a été sélectionnée. Sélectionnez une réservation dans la liste des réservations et réessayez.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel this booking?</source>
        <translation>Voulez-vous vraiment annuler cette réservation ?</translation>
    </message>
</context>
<context>
    <name>SizeUnitFields</name>
    <message>
        <source>&amp;Unit of sizes:</source>
        <translation>&amp;Unité des dimensions :</translation>
    </message>
    <message>
        <source>Over&amp;hang allowed:</source>
        <translation>&amp;Dépassement autorisé :</translation>
    </message>
    <message>
        <source>How far a boat may stick out past the slip's length.</source>
        <translation>De combien un bateau peut dépasser la longueur de la place.</translation>
    </message>
    <message>
        <source>Si&amp;de clearance:</source>
        <translation>Dégagement &amp;latéral :</translation>
    </message>
    <message>
        <source>The room a boat must leave in the slip's width, both sides together.</source>
        <translation>L'espace qu'un bateau doit laisser libre dans la largeur de la place, les deux côtés ensemble.</translation>
    </message>
    <message>
        <source>Kee&amp;l clearance:</source>
        <translation>P&amp;ied de pilote :</translation>
    </message>
    <message>
        <source>The water a boat must keep under its keel at low water.</source>
        <translation>L'eau qu'un bateau doit garder sous sa quille à marée basse.</translation>
    </message>
    <message>
        <source>All sizes are converted from %1 to %2: the length, width and depth of every slip, the measures of every boat and the allowances. Change the unit of sizes?</source>
        <translation>Toutes les dimensions sont converties de %1 en %2 : la longueur, la largeur et la profondeur de chaque place, les dimensions de chaque bateau et les tolérances. Changer l'unité des dimensions ?</translation>
    </message>
</context>
<context>
    <name>SlipConfiguration</name>
    <message>
        <source>The bookings of a removed slip could not be read.</source>
        <translation>Les réservations d'une place supprimée n'ont pas pu être lues.</translation>
    </message>
    <message>
        <source>A booking of a removed slip could not be deleted.</source>
        <translation>Une réservation d'une place supprimée n'a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>A removed slip could not be deleted.</source>
        <translation>Une place retirée n'a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>The new slip %1 could not be added.</source>
        <translation>La nouvelle place %1 n'a pas pu être ajoutée.</translation>
    </message>
    <message>
        <source>The slips could not be saved.</source>
        <translation>Les places n'ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>The slips could not be read.</source>
        <translation>Les places n'ont pas pu être lues.</translation>
    </message>
    <message>
        <source>A customer of a removed booking could not be deleted.</source>
        <translation>Un client d'une réservation supprimée n'a pas pu être supprimé.</translation>
    </message>
</context>
<context>
    <name>SlipEntryControls</name>
    <message>
        <source>Slip name:</source>
        <translation>Nom de la place :</translation>
    </message>
    <message>
        <source>Rail Slip:</source>
        <translation>Place avec rail :</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Électricité :</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longueur :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>Available Slips:</source>
        <translation>Places disponibles :</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Length must be a valid number. Please change the length to a valid number to continue.</source>
        <translation>La longueur doit être un nombre valide. Veuillez saisir une longueur valide pour continuer.</translation>
    </message>
    <message>
        <source>Width must be a valid number. Please change the width to a valid number to continue.</source>
        <translation>La largeur doit être un nombre valide. Veuillez saisir une largeur valide pour continuer.</translation>
    </message>
    <message>
        <source>Depth at low water:</source>
        <translation>Profondeur à marée basse :</translation>
    </message>
    <message>
        <source>Leave empty when the depth is not known.</source>
        <translation>Laissez vide si la profondeur n'est pas connue.</translation>
    </message>
    <message>
        <source>Depth must be a number of 0 or more, or empty when it is not known. Please change the depth to continue.</source>
        <translation>La profondeur doit être un nombre égal ou supérieur à 0, ou rester vide si elle n'est pas connue. Veuillez modifier la profondeur pour continuer.</translation>
    </message>
</context>
<context>
    <name>SlipGridModel</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, sélectionnée</translation>
    </message>
    <message>
        <source>%1, not selected</source>
        <translation>%1, non sélectionnée</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Rail Slip</source>
        <translation>Place avec rail</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Électricité</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>too long</source>
        <translation>trop long</translation>
    </message>
    <message>
        <source>too wide</source>
        <translation>trop large</translation>
    </message>
    <message>
        <source>too shallow</source>
        <translation>trop peu profonde</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Convient</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The settings file %1 cannot be read: %2.

The program cannot tell which database to open without it and will close. Mend the file, or remove it to start afresh, and start the program again.</source>
        <translation>Le fichier de paramètres %1 ne peut pas être lu : %2.

Sans lui, le programme ne sait pas quelle base de données ouvrir et va se fermer. Réparez le fichier, ou supprimez-le pour repartir de zéro, puis relancez le programme.</translation>
    </message>
</context>
<context>
    <name>StatisticsFrame</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Capacity Now:</source>
        <translation>Occupation actuelle :</translation>
    </message>
    <message>
        <source>Total reservations today:</source>
        <translation>Total des réservations du jour :</translation>
    </message>
    <message>
        <source>Most reservations on:</source>
        <translation>Le plus de réservations le :</translation>
    </message>
    <message>
        <source>Least reservations on:</source>
        <translation>Le moins de réservations le :</translation>
    </message>
    <message>
        <source>Most recurring customer:</source>
        <translation>Client le plus fidèle :</translation>
    </message>
    <message>
        <source>Most popular month:</source>
        <translation>Mois le plus demandé :</translation>
    </message>
    <message>
        <source>Least popular month:</source>
        <translation>Mois le moins demandé :</translation>
    </message>
    <message>
        <source>Reservations this month:</source>
        <translation>Réservations ce mois-ci :</translation>
    </message>
    <message>
        <source>Reservations this month YTD:</source>
        <translation>Réservations ce mois l'an dernier :</translation>
    </message>
    <message>
        <source>Most customers on:</source>
        <translation>Le plus de clients le :</translation>
    </message>
    <message>
        <source>Least customers on:</source>
        <translation>Le moins de clients le :</translation>
    </message>
    <message>
        <source>Total reservations:</source>
        <translation>Total des réservations :</translation>
    </message>
    <message>
        <source>Guests this week</source>
        <translation>Clients cette semaine</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calcul en cours...</translation>
    </message>
</context>
<context>
    <name>StayLimit</name>
    <message>
        <source>This stay is %1 nights long, longer than the %2 nights a stay may last. Please check the Arrival and Departure dates.

Do you want to keep a stay this long?</source>
        <translation>Ce séjour dure %1 nuits, soit plus que les %2 nuits qu'un séjour peut durer. Veuillez vérifier les dates d'arrivée et de départ.

Voulez-vous conserver un séjour aussi long ?</translation>
    </message>
</context>
<context>
    <name>SystemInfoViewer</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>TerminalProgress</name>
    <message>
        <source>Working...</source>
        <translation>Traitement en cours...</translation>
    </message>
</context>
<context>
    <name>TipBook</name>
    <message>
        <source>That the %1 file was not found? 

Create a text file named %1 using NotePad with 1 tip per line. Then place it in the same directory as the application. </source>
        <translation>Que le fichier %1 est introuvable ? 

Créez avec un éditeur de texte un fichier texte nommé %1 contenant une astuce par ligne. Placez-le ensuite dans le même répertoire que l'application. </translation>
    </message>
</context>
<context>
    <name>ValueRules</name>
    <message>
        <source>an arrival</source>
        <translation>l'arrivée</translation>
    </message>
    <message>
        <source>a departure</source>
        <translation>le départ</translation>
    </message>
    <message>
        <source>a number of adults</source>
        <translation>le nombre d'adultes</translation>
    </message>
    <message>
        <source>a number of children</source>
        <translation>le nombre d'enfants</translation>
    </message>
    <message>
        <source>a cost per night</source>
        <translation>le prix par nuit</translation>
    </message>
    <message>
        <source>other charges</source>
        <translation>les autres frais</translation>
    </message>
    <message>
        <source>a sales tax</source>
        <translation>la taxe de vente</translation>
    </message>
    <message>
        <source>a total payable</source>
        <translation>le total à payer</translation>
    </message>
    <message>
        <source>an amount paid</source>
        <translation>le montant payé</translation>
    </message>
    <message>
        <source>a submission date</source>
        <translation>la date d'envoi</translation>
    </message>
    <message>
        <source>a length</source>
        <translation>la longueur</translation>
    </message>
    <message>
        <source>a width</source>
        <translation>la largeur</translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Réservation</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>%1 %2 has %3 that is no date: %4.</source>
        <translation>%1 %2 : %3 n'est pas une date valide : %4.</translation>
    </message>
    <message>
        <source>%1 %2 has %3 below zero: %4.</source>
        <translation>%1 %2 : valeur négative pour %3 : %4.</translation>
    </message>
</context>
<context>
    <name>WebBookingWizard</name>
    <message>
        <source>The web booking settings could not be read.

%1</source>
        <translation>Les paramètres des réservations en ligne n'ont pas pu être lus.

%1</translation>
    </message>
    <message>
        <source>The web booking settings could not be saved.

%1</source>
        <translation>Les paramètres des réservations en ligne n'ont pas pu être enregistrés.

%1</translation>
    </message>
</context>
<context>
    <name>WebCommands</name>
    <message>
        <source>Would you like to create a booking web page now?</source>
        <translation>Voulez-vous créer maintenant une page web de réservation ?</translation>
    </message>
    <message>
        <source>The web booking settings could not be read.

%1</source>
        <translation>Les paramètres des réservations en ligne n'ont pas pu être lus.

%1</translation>
    </message>
    <message>
        <source>%1

Nothing was written. Choose another address with Configure Web Bookings.</source>
        <translation>%1

Rien n'a été écrit. Choisissez une autre adresse avec « Configurer les réservations en ligne ».</translation>
    </message>
    <message>
        <source>Unable to write to file %1.

%2</source>
        <translation>Impossible d'écrire dans le fichier %1.

%2</translation>
    </message>
</context>
<context>
    <name>WebProvider</name>
    <message>
        <source>Response-o-Matic (default)</source>
        <translation>Response-o-Matic (par défaut)</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisé...</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informations &amp;système...</translation>
    </message>
</context>
<context>
    <name>frmBoat</name>
    <message>
        <source>Boat</source>
        <translation>Bateau</translation>
    </message>
    <message>
        <source>Sail</source>
        <translation>Voile</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>&amp;Policy expires:</source>
        <translation>Éc&amp;héance de la police :</translation>
    </message>
    <message>
        <source>Policy expiry</source>
        <translation>Échéance de la police</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Type :</translation>
    </message>
    <message>
        <source>&amp;Length overall:</source>
        <translation>&amp;Longueur hors tout :</translation>
    </message>
    <message>
        <source>&amp;Beam:</source>
        <translation>Lar&amp;geur :</translation>
    </message>
    <message>
        <source>&amp;Draft:</source>
        <translation>Tirant d'&amp;eau :</translation>
    </message>
    <message>
        <source>&amp;Registration:</source>
        <translation>&amp;Immatriculation :</translation>
    </message>
    <message>
        <source>&amp;Insurance company:</source>
        <translation>Ass&amp;ureur :</translation>
    </message>
    <message>
        <source>N&amp;otes:</source>
        <translation>N&amp;otes :</translation>
    </message>
    <message>
        <source>Please enter the boat's name.</source>
        <translation>Veuillez saisir le nom du bateau.</translation>
    </message>
    <message>
        <source>Please enter the length, beam and draft as numbers of 0 or more, or leave them empty.</source>
        <translation>Veuillez saisir la longueur, la largeur et le tirant d'eau sous forme de nombres égaux ou supérieurs à 0, ou laissez-les vides.</translation>
    </message>
</context>
<context>
    <name>frmBookingSummary</name>
    <message>
        <source>Reservation Summary</source>
        <translation>Récapitulatif de la réservation</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Opens a new e-mail message to the customer.</source>
        <translation>Ouvre un nouvel e-mail destiné au client.</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Notes for this booking.</source>
        <translation>Notes sur cette réservation.</translation>
    </message>
    <message>
        <source>&amp;Edit Booking</source>
        <translation>&amp;Modifier la réservation</translation>
    </message>
    <message>
        <source>&amp;Cancel Booking</source>
        <translation>&amp;Annuler la réservation</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The booking could not be read.

%1</source>
        <translation>La réservation n'a pas pu être lue.

%1</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel this booking?</source>
        <translation>Voulez-vous vraiment annuler cette réservation ?</translation>
    </message>
</context>
<context>
    <name>frmConfigSlips</name>
    <message>
        <source>Configure Slips</source>
        <translation>Configurer les places</translation>
    </message>
    <message>
        <source>Configure the slips that should be available for booking.</source>
        <translation>Configurez les places qui doivent être disponibles à la réservation.</translation>
    </message>
    <message>
        <source>The slips could not be read.

%1</source>
        <translation>Les places n'ont pas pu être lues.

%1</translation>
    </message>
    <message>
        <source>%1 (is booked)</source>
        <translation>%1 (réservée)</translation>
    </message>
    <message>
        <source>This slip is currently in use by one or more bookings, deleting it will also delete those bookings. Delete slip?</source>
        <translation>Cette place est actuellement utilisée par une ou plusieurs réservations ; la supprimer supprimera aussi ces réservations. Supprimer la place ?</translation>
    </message>
    <message>
        <source>Confirm Delete?</source>
        <translation>Confirmer la suppression ?</translation>
    </message>
</context>
<context>
    <name>frmCustomer</name>
    <message>
        <source>Customer Details</source>
        <translation>Détails du client</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Opens a new e-mail message to the customer.</source>
        <translation>Ouvre un nouveau message électronique au client.</translation>
    </message>
    <message>
        <source>Yacht Club Member</source>
        <translation>Membre du yacht-club</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Business Name:</source>
        <translation>Entreprise :</translation>
    </message>
    <message>
        <source>Boat Name:</source>
        <translation>Nom du bateau :</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Address, second line</source>
        <translation>Adresse, deuxième ligne</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ville :</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Région :</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>Post Code:</source>
        <translation>Code postal :</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>The customer could not be read.

%1</source>
        <translation>Le client n'a pas pu être lu.

%1</translation>
    </message>
    <message>
        <source>The customer could not be saved.

%1</source>
        <translation>Le client n'a pas pu être enregistré.

%1</translation>
    </message>
    <message>
        <source>Boats</source>
        <translation>Bateaux</translation>
    </message>
</context>
<context>
    <name>frmFindBooking</name>
    <message>
        <source>Find Booking</source>
        <translation>Rechercher une réservation</translation>
    </message>
    <message>
        <source>Arriving on:</source>
        <translation>Arrivée le :</translation>
    </message>
    <message>
        <source>Departing on:</source>
        <translation>Départ le :</translation>
    </message>
    <message>
        <source>Search by arrival date</source>
        <translation>Rechercher par date d'arrivée</translation>
    </message>
    <message>
        <source>Search by departure date</source>
        <translation>Rechercher par date de départ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Arriving</source>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>Departing</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Bookings found</source>
        <translation>Réservations trouvées</translation>
    </message>
    <message>
        <source>Enter opens the selected booking.</source>
        <translation>Entrée ouvre la réservation sélectionnée.</translation>
    </message>
    <message>
        <source>Total matches:</source>
        <translation>Nombre de résultats :</translation>
    </message>
    <message>
        <source>&amp;Start Search</source>
        <translation>&amp;Lancer la recherche</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>View/Edit Booking</source>
        <translation>Afficher/modifier la réservation</translation>
    </message>
    <message>
        <source>No criteria to search by has been entered. Please enter some details and try again.</source>
        <translation>Aucun critère de recherche n'a été saisi. Veuillez saisir des informations et réessayer.</translation>
    </message>
    <message>
        <source>The bookings could not be searched.

%1</source>
        <translation>La recherche des réservations a échoué.

%1</translation>
    </message>
    <message>
        <source>No reservation has been selected. Select a reservation to to view or edit and try again.</source>
        <translation>Aucune réservation n'a été sélectionnée. Sélectionnez une réservation à afficher ou modifier et réessayez.</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Bateau</translation>
    </message>
</context>
<context>
    <name>frmFindCustomer</name>
    <message>
        <source>Find Customer</source>
        <translation>Rechercher un client</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Business Name:</source>
        <translation>Entreprise :</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Address, second line</source>
        <translation>Adresse, deuxième ligne</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ville :</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Région :</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>Post Code:</source>
        <translation>Code postal :</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>The customer list could not be read.

%1</source>
        <translation>La liste des clients n'a pas pu être lue.

%1</translation>
    </message>
    <message>
        <source>Total customer matches:</source>
        <translation>Nombre de clients trouvés :</translation>
    </message>
    <message>
        <source>&amp;Start Search</source>
        <translation>&amp;Lancer la recherche</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>Ajouter un client</translation>
    </message>
    <message>
        <source>View/Edit Customer</source>
        <translation>Afficher/modifier le client</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>Supprimer le client</translation>
    </message>
    <message>
        <source>No criteria to search by has been entered. Please enter some details and try again.</source>
        <translation>Aucun critère de recherche n'a été saisi. Veuillez saisir quelques informations et réessayer.</translation>
    </message>
    <message>
        <source>The customers could not be searched.

%1</source>
        <translation>La recherche de clients a échoué.

%1</translation>
    </message>
    <message>
        <source>No customer has been selected. Select a customer from the list and try again.</source>
        <translation>Aucun client n'est sélectionné. Sélectionnez un client dans la liste et réessayez.</translation>
    </message>
</context>
<context>
    <name>frmInsuranceDue</name>
    <message>
        <source>Insurance Due</source>
        <translation>Échéances d'assurance</translation>
    </message>
    <message>
        <source>Policies expiring within (&amp;days):</source>
        <translation>Polices arrivant à échéance d'ici (&amp;jours) :</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Bateau</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>Insurance Company</source>
        <translation>Assureur</translation>
    </message>
    <message>
        <source>Policy Expiry</source>
        <translation>Échéance de la police</translation>
    </message>
    <message>
        <source>Boats whose policy expires</source>
        <translation>Bateaux dont la police arrive à échéance</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The list could not be read.</source>
        <translation>La liste n'a pas pu être lue.</translation>
    </message>
    <message>
        <source>The boats whose insurance expires could not be read.

%1</source>
        <translation>Les bateaux dont l'assurance arrive à échéance n'ont pas pu être lus.

%1</translation>
    </message>
    <message numerus="yes">
        <source>%n boat(s) from %1 to %2.</source>
        <translation>
            <numerusform>%n bateau du %1 au %2.</numerusform>
            <numerusform>%n bateaux du %1 au %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Insurance Due</source>
        <translation>Exporter les échéances d'assurance</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Checking the database...</source>
        <translation>Vérification de la base de données...</translation>
    </message>
    <message>
        <source>Making today's backup...</source>
        <translation>Sauvegarde du jour en cours...</translation>
    </message>
    <message>
        <source>No connection to the server: reconnecting by itself...</source>
        <translation>Pas de connexion au serveur : reconnexion automatique...</translation>
    </message>
    <message>
        <source>Connected to the server again.</source>
        <translation>De nouveau connecté au serveur.</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d'outils</translation>
    </message>
    <message>
        <source>Add Reservation</source>
        <translation>Ajouter une réservation</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Advanced Calendar</source>
        <translation>Calendrier avancé</translation>
    </message>
    <message>
        <source>View Customers</source>
        <translation>Afficher les clients</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Web Bookings</source>
        <translation>Réservations en ligne</translation>
    </message>
    <message>
        <source>View Advanced Calendar</source>
        <translation>Afficher le calendrier avancé</translation>
    </message>
    <message>
        <source>Customer...</source>
        <translation>Client...</translation>
    </message>
    <message>
        <source>Reservation...</source>
        <translation>Réservation...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Export &amp;Customers...</source>
        <translation>Exporter les &amp;clients...</translation>
    </message>
    <message>
        <source>Export &amp;Reservations...</source>
        <translation>Exporter les &amp;réservations...</translation>
    </message>
    <message>
        <source>Export &amp;Today's Reservations...</source>
        <translation>Exporter les réservations du &amp;jour...</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Restaurer une &amp;sauvegarde...</translation>
    </message>
    <message>
        <source>Page &amp;Setup...</source>
        <translation>Mise en &amp;page...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Web Bookings</source>
        <translation>Réservations en &amp;ligne</translation>
    </message>
    <message>
        <source>&amp;Configure Web Bookings...</source>
        <translation>&amp;Configurer les réservations en ligne...</translation>
    </message>
    <message>
        <source>Create Web Bookings &amp;Page...</source>
        <translation>Créer la &amp;page de réservation en ligne...</translation>
    </message>
    <message>
        <source>&amp;Bookings</source>
        <translation>&amp;Réservations</translation>
    </message>
    <message>
        <source>&amp;Add Booking</source>
        <translation>&amp;Ajouter une réservation</translation>
    </message>
    <message>
        <source>&amp;Find Booking...</source>
        <translation>&amp;Rechercher une réservation...</translation>
    </message>
    <message>
        <source>View &amp;Reports</source>
        <translation>Afficher les ra&amp;pports</translation>
    </message>
    <message>
        <source>View Advanced &amp;Calendar</source>
        <translation>Afficher le &amp;calendrier avancé</translation>
    </message>
    <message>
        <source>View &amp;Simple Calendar</source>
        <translation>Afficher le calendrier &amp;simple</translation>
    </message>
    <message>
        <source>Slip &amp;Notes...</source>
        <translation>&amp;Notes des places...</translation>
    </message>
    <message>
        <source>Jump to &amp;Today...</source>
        <translation>Aller à au&amp;jourd'hui...</translation>
    </message>
    <message>
        <source>&amp;Customers</source>
        <translation>&amp;Clients</translation>
    </message>
    <message>
        <source>&amp;View Customers</source>
        <translation>&amp;Afficher les clients</translation>
    </message>
    <message>
        <source>&amp;Find Customer...</source>
        <translation>&amp;Rechercher un client...</translation>
    </message>
    <message>
        <source>Email Mailing List Wizard...</source>
        <translation>Assistant de liste de diffusion...</translation>
    </message>
    <message>
        <source>C&amp;onfigure</source>
        <translation>C&amp;onfiguration</translation>
    </message>
    <message>
        <source>&amp;Configuration Wizard...</source>
        <translation>&amp;Assistant de configuration...</translation>
    </message>
    <message>
        <source>&amp;Regional Settings...</source>
        <translation>Paramètres &amp;régionaux...</translation>
    </message>
    <message>
        <source>&amp;Slips...</source>
        <translation>&amp;Places...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Sommaire...</translation>
    </message>
    <message>
        <source>Tip of the &amp;Day...</source>
        <translation>&amp;Astuce du jour...</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>&amp;Index...</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>&amp;Online Support</source>
        <translation>Assistance en &amp;ligne</translation>
    </message>
    <message>
        <source>Send &amp;Feedback</source>
        <translation>Envoyer des &amp;commentaires</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Unable to open database %1

%2</source>
        <translation>Impossible d'ouvrir la base de données %1

%2</translation>
    </message>
    <message>
        <source>We've noticed that this is the first time you have launched Quaylo Berthwise. You may find it useful to follow the getting started tutorial. Would you like to view it now?</source>
        <translation>C'est la première fois que vous lancez Quaylo Berthwise. Le didacticiel de prise en main pourrait vous être utile. Voulez-vous le consulter maintenant ?</translation>
    </message>
    <message>
        <source>Would you like to run the 'Configuration Wizard' now?</source>
        <translation>Voulez-vous lancer l'« Assistant de configuration » maintenant ?</translation>
    </message>
    <message>
        <source>The booking could not be cancelled.

%1</source>
        <translation>La réservation n'a pas pu être annulée.

%1</translation>
    </message>
    <message>
        <source>Insurance &amp;Due...</source>
        <translation>Éc&amp;héances d'assurance...</translation>
    </message>
</context>
<context>
    <name>frmNoLongerFit</name>
    <message>
        <source>Bookings That No Longer Fit</source>
        <translation>Réservations qui ne conviennent plus</translation>
    </message>
    <message>
        <source>The boats of these bookings no longer fit their slips. Open a booking to move it to another slip or to give the reason it stays.</source>
        <translation>Les bateaux de ces réservations ne conviennent plus à leurs places. Ouvrez une réservation pour la déplacer vers une autre place ou pour indiquer le motif de son maintien.</translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Réservation</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Bateau</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>What is wrong</source>
        <translation>Ce qui ne convient pas</translation>
    </message>
    <message>
        <source>Bookings that no longer fit</source>
        <translation>Réservations qui ne conviennent plus</translation>
    </message>
    <message>
        <source>Enter opens the selected booking.</source>
        <translation>Entrée ouvre la réservation sélectionnée.</translation>
    </message>
    <message>
        <source>&amp;Open Booking...</source>
        <translation>&amp;Ouvrir la réservation...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The bookings that no longer fit their slips could not be read.

%1</source>
        <translation>Les réservations qui ne conviennent plus à leurs places n'ont pas pu être lues.

%1</translation>
    </message>
</context>
<context>
    <name>frmPageSetup</name>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>S&amp;ource:</source>
        <translation>&amp;Source :</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Portrait</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>Pa&amp;ysage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmResCustSearch</name>
    <message>
        <source>Customer Search</source>
        <translation>Recherche de clients</translation>
    </message>
    <message>
        <source>&amp;Start Search</source>
        <translation>&amp;Lancer la recherche</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>The customer list could not be read.

%1</source>
        <translation>La liste des clients n'a pas pu être lue.

%1</translation>
    </message>
    <message>
        <source>S&amp;elect</source>
        <translation>&amp;Sélectionner</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Search Results:</source>
        <translation>Résultats de la recherche :</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Enter takes the selected customer.</source>
        <translation>Entrée choisit le client sélectionné.</translation>
    </message>
    <message>
        <source>The customers could not be searched.

%1</source>
        <translation>La recherche de clients a échoué.

%1</translation>
    </message>
    <message>
        <source>No matches found. Please try again or press Close to enter new customer details.</source>
        <translation>Aucun résultat. Veuillez réessayer ou cliquer sur Fermer pour saisir les coordonnées d'un nouveau client.</translation>
    </message>
</context>
<context>
    <name>frmRestoreBackup</name>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Copies of the database in %1:</source>
        <translation>Copies de la base de données dans %1 :</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>Réservations</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>daily copy of %1</source>
        <translation>copie quotidienne du %1</translation>
    </message>
    <message>
        <source>Daily copy of %1</source>
        <translation>Copie quotidienne du %1</translation>
    </message>
    <message>
        <source>monthly copy of %1</source>
        <translation>copie mensuelle de %1</translation>
    </message>
    <message>
        <source>Monthly copy of %1</source>
        <translation>Copie mensuelle de %1</translation>
    </message>
    <message>
        <source>before the restore of %1 %2</source>
        <translation>copie d'avant la restauration du %1 %2</translation>
    </message>
    <message>
        <source>Before the restore of %1 %2</source>
        <translation>Avant la restauration du %1 %2</translation>
    </message>
    <message>
        <source>This copy cannot be read and cannot be restored.

%1</source>
        <translation>Cette copie est illisible et ne peut pas être restaurée.

%1</translation>
    </message>
    <message>
        <source>Replace the database with the %1 (%2 bookings, %3 customers)?

The database as it is now is kept as a copy in the backups folder.</source>
        <translation>Remplacer la base de données par la %1 (%2 réservations, %3 clients) ?

La base de données dans son état actuel est conservée sous forme de copie dans le dossier des sauvegardes.</translation>
    </message>
</context>
<context>
    <name>frmSlipNotes</name>
    <message>
        <source>Slip Notes</source>
        <translation>Notes des places</translation>
    </message>
    <message>
        <source>Add notes to slips.</source>
        <translation>Ajoutez des notes aux places.</translation>
    </message>
    <message>
        <source>Available Slips:</source>
        <translation>Places disponibles :</translation>
    </message>
    <message>
        <source>Slip Notes:</source>
        <translation>Notes de la place :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The slips could not be read.

%1</source>
        <translation>Les places n'ont pas pu être lues.

%1</translation>
    </message>
    <message>
        <source>The notes of this slip could not be saved.

%1</source>
        <translation>Les notes de cette place n'ont pas pu être enregistrées.

%1</translation>
    </message>
</context>
<context>
    <name>frmTerminology</name>
    <message>
        <source>The regional settings could not be saved.

%1</source>
        <translation>Les paramètres régionaux n'ont pas pu être enregistrés.

%1</translation>
    </message>
    <message>
        <source>Regional Settings</source>
        <translation>Paramètres régionaux</translation>
    </message>
    <message>
        <source>Configure the system to show your regional settings and preferences.</source>
        <translation>Configurez le système selon vos paramètres régionaux et vos préférences.</translation>
    </message>
    <message>
        <source>Post Code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>Code ZIP</translation>
    </message>
    <message>
        <source>Post Code / Zip Code:</source>
        <translation>Code postal / code ZIP :</translation>
    </message>
    <message>
        <source>Currency Symbol:</source>
        <translation>Symbole monétaire :</translation>
    </message>
    <message>
        <source>Check-in time:</source>
        <translation>Heure d'arrivée :</translation>
    </message>
    <message>
        <source>Check out time:</source>
        <translation>Heure de départ :</translation>
    </message>
    <message>
        <source>Sales Tax name (i.e. VAT, GST etc):</source>
        <translation>Nom de la taxe (p. ex. TVA, TPS, etc.) :</translation>
    </message>
    <message>
        <source>Sales Tax Percentage:</source>
        <translation>Taux de taxe :</translation>
    </message>
    <message>
        <source>Default cost per night to:</source>
        <translation>Prix par nuit par défaut :</translation>
    </message>
</context>
<context>
    <name>frmTip</name>
    <message>
        <source>Tip of the Day</source>
        <translation>Astuce du jour</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>Le saviez-vous...</translation>
    </message>
    <message>
        <source>&amp;Show Tips at Startup</source>
        <translation>&amp;Afficher les astuces au démarrage</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>Astuce &amp;suivante</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmWizConfig_Complete</name>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Click Finish to complete your configuration.</source>
        <translation>Cliquez sur Terminer pour achever la configuration.</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
</context>
<context>
    <name>frmWizConfig_Regional</name>
    <message>
        <source>Enter your regional information</source>
        <translation>Saisissez vos informations régionales</translation>
    </message>
    <message>
        <source>Enter your regional information.</source>
        <translation>Saisissez vos informations régionales.</translation>
    </message>
    <message>
        <source>Post Code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>Code ZIP</translation>
    </message>
    <message>
        <source>Post Code / Zip Code:</source>
        <translation>Code postal / code ZIP :</translation>
    </message>
    <message>
        <source>Currency Symbol:</source>
        <translation>Symbole monétaire :</translation>
    </message>
    <message>
        <source>Sales Tax name (i.e. VAT, GST etc):</source>
        <translation>Nom de la taxe (p. ex. TVA, TPS, etc.) :</translation>
    </message>
</context>
<context>
    <name>frmWizConfig_Slips</name>
    <message>
        <source>Enter your room information</source>
        <translation>Saisissez les informations de vos places</translation>
    </message>
    <message>
        <source>Enter your slip information. For each slip enter it's details and then click Add.</source>
        <translation>Saisissez vos places. Pour chaque place, saisissez ses caractéristiques, puis cliquez sur Ajouter.</translation>
    </message>
    <message>
        <source>No slip name has been entered. Please enter a slip name (or number) to continue.</source>
        <translation>Aucun nom de place n'a été saisi. Veuillez saisir un nom (ou un numéro) de place pour continuer.</translation>
    </message>
    <message>
        <source>No slip has been selected to remove. Select a slip from the list to continue.</source>
        <translation>Aucune place à retirer n'est sélectionnée. Sélectionnez une place dans la liste pour continuer.</translation>
    </message>
    <message>
        <source>Deleting this slip will also remove any reservations that have been made with it. Are you sure you want to delete the slip?</source>
        <translation>La suppression de cette place supprimera aussi toutes les réservations qui la concernent. Voulez-vous vraiment supprimer la place ?</translation>
    </message>
    <message>
        <source>No Slips have been entered. Please enter your Slip information to continue.</source>
        <translation>Aucune place n'a été saisie. Veuillez saisir vos places pour continuer.</translation>
    </message>
</context>
<context>
    <name>frmWizConfig_Welcome</name>
    <message>
        <source>Configuration Wizard</source>
        <translation>Assistant de configuration</translation>
    </message>
    <message>
        <source>Welcome to the Configuration Wizard</source>
        <translation>Bienvenue dans l'assistant de configuration</translation>
    </message>
    <message>
        <source>Using this wizard you can configure your reservation information.</source>
        <translation>Cet assistant vous permet de configurer vos informations de réservation.</translation>
    </message>
    <message>
        <source>To continue, click Next.</source>
        <translation>Pour continuer, cliquez sur Suivant.</translation>
    </message>
    <message>
        <source>Display this welcome screen at startup.</source>
        <translation>Afficher cet écran d'accueil au démarrage.</translation>
    </message>
</context>
<context>
    <name>frmWizMailList_Complete</name>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Click Finish to complete your configuration.</source>
        <translation>Cliquez sur « Terminer » pour achever la configuration.</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
</context>
<context>
    <name>frmWizMailList_File</name>
    <message>
        <source>Enter the Mailing List filename</source>
        <translation>Saisir le nom du fichier de la liste de diffusion</translation>
    </message>
    <message>
        <source>Enter the filename you would like to populate with your email list.</source>
        <translation>Saisissez le nom du fichier dans lequel écrire votre liste d'adresses e-mail.</translation>
    </message>
    <message>
        <source>Mailing List Filename:</source>
        <translation>Nom du fichier de la liste de diffusion :</translation>
    </message>
    <message>
        <source>B&amp;rowse</source>
        <translation>Pa&amp;rcourir</translation>
    </message>
    <message>
        <source>Text documents (*.txt)</source>
        <translation>Documents texte (*.txt)</translation>
    </message>
    <message>
        <source>No mailing list filename has been entered. Please enter a filename to continue.</source>
        <translation>Aucun nom de fichier n'a été saisi pour la liste de diffusion. Veuillez saisir un nom de fichier pour continuer.</translation>
    </message>
</context>
<context>
    <name>frmWizMailList_Welcome</name>
    <message>
        <source>Email Mailing List Wizard</source>
        <translation>Assistant de liste de diffusion</translation>
    </message>
    <message>
        <source>Welcome to the Email Mailing List Wizard</source>
        <translation>Bienvenue dans l'assistant de liste de diffusion</translation>
    </message>
    <message>
        <source>Using this wizard you can create a mailing list of your customers.</source>
        <translation>Cet assistant vous permet de créer une liste de diffusion de vos clients.</translation>
    </message>
    <message>
        <source>To continue, click Next.</source>
        <translation>Pour continuer, cliquez sur « Suivant ».</translation>
    </message>
    <message>
        <source>Display this welcome screen at startup.</source>
        <translation>Afficher cet écran d'accueil au démarrage.</translation>
    </message>
</context>
<context>
    <name>frmWizOConfig_Complete</name>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Click Finish to complete your configuration.</source>
        <translation>Cliquez sur « Terminer » pour achever la configuration.</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
</context>
<context>
    <name>frmWizOConfig_Email</name>
    <message>
        <source>Enter your email booking address</source>
        <translation>Saisir l'adresse e-mail des réservations</translation>
    </message>
    <message>
        <source>Enter the email address that should recieve the bookings made from the website.</source>
        <translation>Saisissez l'adresse e-mail qui doit recevoir les réservations faites depuis le site web.</translation>
    </message>
    <message>
        <source>Booking email address:</source>
        <translation>Adresse e-mail des réservations :</translation>
    </message>
    <message>
        <source>No email address has been entered. Please enter an email address to continue.</source>
        <translation>Aucune adresse e-mail n'a été saisie. Veuillez saisir une adresse e-mail pour continuer.</translation>
    </message>
</context>
<context>
    <name>frmWizOConfig_Provider</name>
    <message>
        <source>Choose your email provider</source>
        <translation>Choisir votre fournisseur e-mail</translation>
    </message>
    <message>
        <source>Select the email provider to use to send your email confirmations. If you are not sure then leave the default setting.</source>
        <translation>Choisissez le fournisseur e-mail qui enverra vos confirmations par e-mail. En cas de doute, conservez le réglage par défaut.</translation>
    </message>
    <message>
        <source>Email provider:</source>
        <translation>Fournisseur e-mail :</translation>
    </message>
    <message>
        <source>Custom provider:</source>
        <translation>Fournisseur personnalisé :</translation>
    </message>
    <message>
        <source>No custom provider has been entered. Continue anyway?</source>
        <translation>Aucun fournisseur personnalisé n'a été saisi. Continuer quand même ?</translation>
    </message>
</context>
<context>
    <name>frmWizOConfig_Welcome</name>
    <message>
        <source>Web Booking Configuration Wizard</source>
        <translation>Assistant de configuration des réservations en ligne</translation>
    </message>
    <message>
        <source>Welcome to the Web Booking Configuration Wizard</source>
        <translation>Bienvenue dans l'assistant de configuration des réservations en ligne</translation>
    </message>
    <message>
        <source>Using this wizard you can configure your website to accept online bookings.</source>
        <translation>Cet assistant vous permet de configurer votre site web pour accepter les réservations en ligne.</translation>
    </message>
    <message>
        <source>To continue, click Next.</source>
        <translation>Pour continuer, cliquez sur « Suivant ».</translation>
    </message>
    <message>
        <source>Display this welcome screen at startup.</source>
        <translation>Afficher cet écran d'accueil au démarrage.</translation>
    </message>
</context>
</TS>