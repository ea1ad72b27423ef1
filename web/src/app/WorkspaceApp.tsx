import appIcon from '../assets/app-icon.png';

export function WorkspaceApp() {
  return (
    <div class="layout">
      <img src={appIcon} alt="" width={48} height={48} />
      <h1>PEXO Hostcraft</h1>
    </div>
  );
}
