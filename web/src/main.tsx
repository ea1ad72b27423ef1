import { render } from 'preact';
import { WorkspaceApp } from './app/WorkspaceApp';
import './styles/app.css';

const root = document.getElementById('root');
if (root) render(<WorkspaceApp />, root);
